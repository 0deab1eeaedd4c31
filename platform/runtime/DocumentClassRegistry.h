#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class StageRoot;

// Document classes by class name. linked() holds the classes linked into the program, which each
// game registers from a static object of its document class's .cpp file; every runtime context
// starts with a copy of it.
class DocumentClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<StageRoot>()>;

    static DocumentClassRegistry& linked();

    void add(const std::string& className, Factory factory);
    // nullptr when no class of that name is registered.
    std::unique_ptr<StageRoot> create(const std::string& className) const;
    bool has(const std::string& className) const { return classes_.contains(className); }

private:
    std::map<std::string, Factory> classes_;
};

}  // namespace rt
