#include "verbs_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include "module_interface.h"

namespace design {
namespace {

// The folder of the running program, links followed; empty when the
// system does not tell.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return {};
  std::string folder(path, static_cast<size_t>(length));
  return folder.substr(0, folder.rfind('/'));
}

// Where the module may be, in the order looked at: beside the program (a
// build tree), the install's folder relative to the program (an install
// moved elsewhere as a whole), the install's folder itself.
std::vector<std::string> ModuleFolders() {
  std::vector<std::string> folders;
  if (const std::string program = ProgramFolder(); !program.empty()) {
    folders.push_back(program);
    folders.push_back(program + "/" LETRIX_DESIGN_MODULE_RELATIVE_DIR);
  }
  folders.push_back(LETRIX_DESIGN_MODULE_DIR);
  return folders;
}

using BuildEntry = const char* (*)();
using VerbEntry = Verb (*)(const char*);

template <typename Entry>
Entry EntryPoint(void* module, const char* name, const std::string& path) {
  void* entry = ::dlsym(module, name);
  if (entry == nullptr) throw Exception("the verbs module " + QuotedName(path) + " has no entry " + name);
  return reinterpret_cast<Entry>(entry);
}

// Loaded once and kept to the end: the verb's objects and its exceptions
// live in the module's code.
VerbEntry LoadModule(const std::string& verb) {
  for (const std::string& folder : ModuleFolders()) {
    const std::string path = folder + "/" + kVerbsModuleFile;
    if (::access(path.c_str(), F_OK) != 0) continue;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
      throw Exception(verb + " cannot load the verbs module " + QuotedName(path) + ": " + ::dlerror());
    const char* build = EntryPoint<BuildEntry>(module, "LetrixDesignModuleBuild", path)();
    if (std::strcmp(build, kVerbsModuleBuild) != 0)
      throw Exception(verb + " cannot use the verbs module " + QuotedName(path) + ": it is of another build (" +
                      build + "), not this program's (" + kVerbsModuleBuild + ")");
    return EntryPoint<VerbEntry>(module, "LetrixDesignModuleVerb", path);
  }
  std::string looked;
  for (const std::string& folder : ModuleFolders()) looked.append(looked.empty() ? "" : ", ").append(QuotedName(folder));
  throw Exception(verb + " needs the verbs module " + kVerbsModuleFile + ", which is in none of " + looked +
                  ": the installation is incomplete");
}

}  // namespace

int RunFromModule(const CommandLine& cmd, Streams io) {
  static const VerbEntry find = LoadModule(cmd.verb);
  const Verb verb = find(cmd.verb.c_str());
  if (verb == nullptr) throw Exception("the verbs module has no verb " + QuotedValue(cmd.verb));
  return verb(cmd, io);
}

}  // namespace design
