#!/usr/bin/env bash
# Builds the games' Debian packages and checks them as a player meets them:
#   scripts/ci-packages.sh BUILD_DIR
# BUILD_DIR is the test build that holds bin/installed_game_check; the X server is the one in
# E2E_DISPLAY (scripts/test.sh starts it). For each package:
#   - its file list is exactly tests/packaging/<package>.contents, lintian finds no error, its
#     desktop entry and AppStream file validate, and it depends on no -dev package;
#   - it is installed with apt into a fresh Debian 12 root, made by mmdebstrap from the package
#     sources this machine's apt names (read at run time), started there as its desktop entry
#     says (the window, its size, the movie file), and removed again.
# The bare root is cached in /var/cache/varkovia-corvalis (override with PACKAGE_ROOT_CACHE),
# one per set of sources, and so are the packages apt downloads into it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
checker="$build/bin/installed_game_check"
display="${E2E_DISPLAY:?E2E_DISPLAY names no X server}"
cache="${PACKAGE_ROOT_CACHE:-/var/cache/varkovia-corvalis}"
started=$(date +%s)
phase() { echo "== $* (at $(($(date +%s) - started)) s)"; }
[ -x "$checker" ] || { echo "no $checker: build the tests first" >&2; exit 1; }

# package | desktop entry id | window title | client size | movie file
games=(
  "varkovia-times|invalid.varkovia.VarkoviaTimes|The Varkovia Times|1080x640|VarkoviaTimes.swf"
  "corvalis|invalid.varkovia.Corvalis|Corvalis|900x760|Corvalis.swf"
)

work=$(mktemp -d)
mounts=()
cleanup() {
  local m
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

phase "Building the packages"
PACKAGE_BUILD_DIR="${PACKAGE_BUILD_DIR:-$build-packages}" bash "$here/scripts/package.sh" >"$work/debs"
mapfile -t debs <"$work/debs"

deb_of() {
  local d
  for d in "${debs[@]}"; do
    case "$(basename "$d")" in "$1"_*.deb) echo "$d"; return ;; esac
  done
  echo "no package $1 was built" >&2
  return 1
}

failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

phase "Checking the package files"
for game in "${games[@]}"; do
  IFS='|' read -r package id _ _ _ <<<"$game"
  deb=$(deb_of "$package")
  echo "-- $(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
  # Files with their modes and owners; folders follow from the files.
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6, $1, $2}' | LC_ALL=C sort >"$work/$package.contents"
  diff -u "$here/tests/packaging/$package.contents" "$work/$package.contents" ||
    fail "$package holds other files than tests/packaging/$package.contents"
  lintian --fail-on error --display-info "$deb" || fail "lintian reports errors in $package"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  if grep -Eq '(^|[ ,|])[a-z0-9.+-]+-dev([ ,(]|$)' <<<"$depends"; then fail "$package depends on a -dev package"; fi
  dpkg-deb -x "$deb" "$work/$package"
  desktop-file-validate "$work/$package/usr/share/applications/$id.desktop" || fail "$id.desktop is not valid"
  appstreamcli validate --no-net "$work/$package/usr/share/metainfo/$id.metainfo.xml" ||
    fail "$id.metainfo.xml is not valid"
done

# The package sources this machine's apt names for Debian 12, as one-line entries.
# shellcheck disable=SC2016
mapfile -t sources < <(apt-get indextargets --format '$(IDENTIFIER) $(ORIGIN) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk '$1 == "Packages" && $2 == "Debian" && $4 ~ /^bookworm/ {print "deb", $3, $4, $5}' | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "apt names no Debian 12 (bookworm) package source" >&2; exit 1; }
# The settings of this machine's apt that reaching those sources may need.
aptopts=()
for key in Acquire::Check-Valid-Until Acquire::Check-Date Acquire::http::Proxy Acquire::https::Proxy; do
  value=
  eval "$(apt-config shell value "$key")"
  if [ -n "$value" ]; then aptopts+=("--aptopt=$key \"$value\";"); fi
done

mkdir -p "$cache/archives"
key=$(printf '%s\n' apt-variant-1 "${sources[@]}" "${aptopts[@]}" | sha256sum | cut -c1-16)
base="$cache/bookworm-$key.tar"
(
  flock 9
  if [ ! -s "$base" ]; then
    phase "Making a Debian 12 root (cached in $cache)"
    mmdebstrap --quiet --variant=apt --format=tar "${aptopts[@]}" bookworm "$base.part" "${sources[@]}"
    mv "$base.part" "$base"
  fi
) 9>"$cache/lock"

for game in "${games[@]}"; do
  IFS='|' read -r package id title size movie <<<"$game"
  deb=$(deb_of "$package")
  root="$work/root-$package"
  phase "Installing $package into a fresh Debian 12 root"
  mkdir "$root"
  tar -C "$root" -xf "$base"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc" && mounts+=("$root/proc")
  find "$cache/archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
  cp "$deb" "$root/tmp/"
  chroot "$root" apt-get -qq update
  # Without the recommended packages: what the package depends on must be enough to play.
  DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get -q -y -o Dpkg::Use-Pty=0 --no-install-recommends \
    install "./tmp/$(basename "$deb")" >"$work/$package-apt.log" 2>&1 ||
    { cat "$work/$package-apt.log"; fail "apt could not install $package"; continue; }
  grep -E '^[0-9]+ upgraded' "$work/$package-apt.log"
  # Keeps what apt downloaded for the next run; the next root is fresh all the same.
  cp -n "$root"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true
  rm -f "$root/tmp/$(basename "$deb")"

  # A player with a login's own runtime folder, as a desktop login gives one.
  chroot "$root" useradd --create-home player
  uid=$(chroot "$root" id -u player)
  gid=$(chroot "$root" id -g player)
  install -d -m 700 -o "$uid" -g "$gid" "$root/run/user/$uid"
  user="$uid:$gid"
  DISPLAY="$display" "$checker" --root "$root" --desktop "/usr/share/applications/$id.desktop" --user "$user" \
    --title "$title" --size "$size" --movie "$movie" --shot "$build/installed_$package.png" ||
    fail "$package does not start as a player expects"

  DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get -qq -y -o Dpkg::Use-Pty=0 remove "$package" >/dev/null
  if chroot "$root" dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
    [ -n "$(find "$root/usr" -path "*$id*" -o -path "*/$package/*" | head -n1)" ]; then
    fail "removing $package leaves it or its files behind"
  else
    echo "ok      removed again with apt, no file left"
  fi
  umount "$root/proc"
  rm -rf --one-file-system "$root"
done

echo "== Package checks took $(($(date +%s) - started)) s"
exit $failed
