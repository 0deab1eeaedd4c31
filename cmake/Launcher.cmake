# Launcher programs; filled in with add_launcher.
