#include <map>

#include "core/exceptions.h"
#include "file_io.h"
#include "verbs.h"

namespace design {

void WriteOutput(const std::string& path, const std::string& bytes, Streams io) {
  if (path != "-") return WriteFileAtomically(path, bytes);
  io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  io.out.flush();
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::map<std::string, int (*)(const CommandLine&, Streams)> verbs = {
      {"convert", Convert}, {"resave", Resave}, {"render", Render},
      {"build", Build},     {"extract", Extract}, {"fonts", Fonts},
  };
  try {
    const CommandLine cmd = ParseCommandLine(args);
    if (cmd.help) {
      out << kUsage;
      return 0;
    }
    const auto verb = verbs.find(cmd.verb);
    if (verb == verbs.end())
      throw UsageError{cmd.verb.empty() ? "no verb given" : "unknown verb: " + cmd.verb};
    return verb->second(cmd, {out, err});
  } catch (const UsageError& e) {
    err << "letrix-design: " << e.message << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    err << "letrix-design: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace design
