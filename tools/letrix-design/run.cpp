#include <functional>
#include <map>

#include "core/exceptions.h"
#include "verbs.h"

namespace design {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::map<std::string, std::function<int(const CommandLine&)>> verbs = {
      {"convert", Convert},
      {"resave", Resave},
      {"render", [&](const CommandLine& c) { return Render(c, err); }},
      {"build", Build},
      {"extract", Extract},
      {"fonts", [&](const CommandLine& c) { return Fonts(c, out); }},
  };
  try {
    const CommandLine cmd = ParseCommandLine(args);
    if (cmd.help) {
      out << kUsage;
      return 0;
    }
    const auto verb = verbs.find(cmd.verb);
    if (verb == verbs.end())
      throw UsageError{cmd.verb.empty() ? "aucun verbe donné" : "verbe inconnu : " + cmd.verb};
    return verb->second(cmd);
  } catch (const UsageError& e) {
    err << "letrix-design: " << e.message << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    err << "letrix-design: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace design
