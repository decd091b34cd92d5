/*
 * Turns an argument list into the call of one verb, and its outcome into an exit status. A usage
 * error gives 2 and the usage text, another standard exception gives 1, and otherwise the verb's
 * own status stands once standard output has been flushed.
 */
#include <cerrno>
#include <cstring>
#include <map>

#include "core/exceptions.h"
#include "file_io.h"
#include "file_target.h"
#include "letrix/version.h"
#include "verbs.h"

namespace design {

void CheckStandardOutput(std::ostream& out) {
  // A stream that failed earlier stays failed, so one test here also covers the writes before it.
  if (out.flush()) return;
  throw Exception(std::string("cannot write standard output: ") + std::strerror(errno != 0 ? errno : EIO));
}

void WriteOutput(const std::string& path, std::string bytes, Streams io) {
  if (!IsStandardOutput(path)) return WriteFileSafely(path, std::move(bytes));
  errno = 0;  // so that the reason is the write's
  io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  CheckStandardOutput(io.out);
}

namespace {

int RunVerb(const CommandLine& cmd, Streams io) {
  const std::map<std::string, int (*)(const CommandLine&, Streams)> verbs = {
      {"convert", Convert}, {"resave", Resave},   {"render", Render},
      {"build", Build},     {"extract", Extract}, {"fonts", Fonts},
  };
  // Help and version are answered before the lookup, so they need no verb.
  if (cmd.help) {
    errno = 0;
    io.out << kUsage;
    return 0;
  }
  if (cmd.version) {
    errno = 0;
    io.out << "letrix-design " LETRIX_VERSION "\n";
    return 0;
  }
  const auto verb = verbs.find(cmd.verb);
  if (verb == verbs.end()) throw UsageError{cmd.verb.empty() ? "no verb given" : "unknown verb: " + cmd.verb};
  return verb->second(cmd, io);
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const int status = RunVerb(ParseCommandLine(args), {out, err});
    // Inside the try, so that a verb that succeeded but whose output was lost, as on a full disk,
    // still ends with 1.
    CheckStandardOutput(out);
    return status;
  } catch (const UsageError& e) {
    err << "letrix-design: " << e.message << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    err << "letrix-design: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace design
