#include <cerrno>
#include <cstring>
#include <new>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/version.h>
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

// Standard output gets nothing from a verb that fails part way, so there
// the output is held whole.
void WriteOutput(const std::string& path, const PendingFile::Producer& produce, Streams io) {
  if (!IsStandardOutput(path)) return WriteFileSafely(path, produce);
  stream::StringOutput held;
  produce(held);
  WriteOutput(path, held.Take(), io);
}

namespace {

int RunVerb(const CommandLine& cmd, Streams io, VerbFinder find) {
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
  const Verb verb = find(cmd.verb);
  if (verb == nullptr)
    throw UsageError{cmd.verb.empty() ? "no verb given" : "unknown verb: " + QuotedValue(cmd.verb)};
  return verb(cmd, io);
}

// The file a verb was working on: its input, else its output.
std::string Subject(const CommandLine& cmd) {
  if (!cmd.operands.empty() && cmd.verb != "render")
    return cmd.operands.front() == "-" ? "standard input" : QuotedName(cmd.operands.front());
  if (cmd.output) return *cmd.output == "-" ? "standard output" : QuotedName(*cmd.output);
  return cmd.verb;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, VerbFinder find) {
  CommandLine cmd;
  try {
    cmd = ParseCommandLine(args);
    const int status = RunVerb(cmd, {out, err}, find);
    CheckStandardOutput(out);
    return status;
  } catch (const std::bad_alloc&) {
    // Every output prepared so far was removed on the way here.
    err << "letrix-design: " << Subject(cmd) << ": memory ran out: nothing is written\n";
    return 1;
  } catch (const UsageError& e) {
    err << "letrix-design: " << BoundedMessage(e.message) << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    err << "letrix-design: " << BoundedMessage(e.what()) << '\n';
    return 1;
  }
}

}  // namespace design
