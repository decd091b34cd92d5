/*
 * Turns the arguments into a CommandLine in one pass from left to right, and holds the usage text.
 * ParseCommandLine compares each argument with the options; TakeValue uses up the argument after
 * an option that needs one, and TakeOperand gets whatever is no option. The first fault ends the
 * parse with a UsageError. Whether the verb exists, or an option suits it, is not checked here.
 */
#include "command_line.h"

#include <letrix/core/quoted_name.h>

namespace design {

const char* const kUsage =
    "Usage: letrix-design VERB ...\n"
    "\n"
    "  convert IN -o OUT [--to text|binary] [--exact]\n"
    "      Converts a window description between its binary and text forms: into\n"
    "      the form --to names, else the one OUT's name ends in (.txt, .bin), else\n"
    "      into the other form. IN and OUT may be - for standard input and output.\n"
    "  resave IN -o OUT [--to text|binary] [--exact]\n"
    "      Reads the description into components being designed and writes it\n"
    "      back by the storing rules: in the form --to or OUT's name says, else in\n"
    "      the form it was read in; a bare binary stream stays bare.\n"
    "  render [PROP=VALUE ...] -o OUT.bmp|OUT.png|- [--to bmp|png] [--fonts DIR]\n"
    "      Makes a new picture component, applies the properties in the order\n"
    "      given (values in the text form's syntax: Titre='[+] Help',\n"
    "      Font.Height=-27, Font.Color=clRed, Cadre=caStandard) and writes its\n"
    "      picture: in the form --to names, else OUT's name says; PNG to\n"
    "      standard output.\n"
    "  build IN -o OUT [--fonts DIR]\n"
    "      Renders every picture component of a description from its stored\n"
    "      properties and writes the binary description with the new pictures\n"
    "      (so OUT cannot end in .txt).\n"
    "  extract IN -o DIR\n"
    "      Writes the stored picture of every picture component as DIR/NAME.bmp\n"
    "      and DIR/NAME.png, all of them or none; a picture component without a\n"
    "      name is written as unnamed-N, N its place among the components.\n"
    "  fonts [--fonts DIR]\n"
    "      Lists the installed face names, in the order the program sees them.\n"
    "\n"
    "  --fonts DIR   also use the fonts in DIR (and DIR/fonts.conf, if any)\n"
    "  --exact       writes text in the exact notation, which keeps every tag\n"
    "                and byte of a binary description but which only this\n"
    "                tool and the designer read; by default text uses the\n"
    "                format's notations alone, which every reader takes\n"
    "  --            ends the options: what follows are operands\n"
    "  --help        shows this text\n"
    "  --version     shows the version\n"
    "\n"
    "An output is replaced whole, keeping its mode, owner, ACLs, attributes and\n"
    "hard links, and written through a symbolic link; a read-only one is refused;\n"
    "a device or FIFO is written to, never replaced. A rewrite in place that a\n"
    "kill cut short is completed by the next run, from NAME.unfinished-rewrite-*.\n"
    "Inputs are files of at most 2147483647 bytes (a fonts.conf at most 1048576).\n"
    "\n"
    "Exit status: 0 on success, 1 on an error, 2 on a usage error.\n";

namespace {
// An option given twice would leave one of its values unused, unseen.
// An empty one names nothing, and would be taken for the current folder.
void TakeValue(const std::vector<std::string>& args, size_t& i, std::optional<std::string>& value) {
  // Tested before args[i + 1] is read below, so that an option standing last is reported and
  // nothing is read past the end.
  if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
  if (value) throw UsageError{args[i] + " is given more than once"};
  if (args[i + 1].empty()) throw UsageError{args[i] + " needs a value, not an empty one"};
  // Leaves the caller's index on the value, and the loop's own ++i then steps past it: with -o at
  // 1 and a.bin at 2, parsing goes on at 3. The value is taken as it stands, so -o --exact names
  // an output called --exact.
  value = args[++i];
}

void TakeOperand(CommandLine& cmd, const std::string& arg) {
  // The first operand is the verb even when options stand before it: --exact convert a.bin gives
  // the verb convert and the operand a.bin.
  if (cmd.verb.empty()) cmd.verb = arg;
  else cmd.operands.push_back(arg);
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cmd;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      // Uses up the rest of args, which ends the outer loop too; a name like -x.bin can be an
      // operand only this way.
      for (++i; i < args.size(); ++i) TakeOperand(cmd, args[i]);
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help still throws.
      cmd.help = true;
    } else if (a == "--version") {
      cmd.version = true;
    } else if (a == "-o") {
      TakeValue(args, i, cmd.output);
    } else if (a == "--to") {
      TakeValue(args, i, cmd.to);
    } else if (a == "--fonts") {
      TakeValue(args, i, cmd.fonts);
    } else if (a == "--exact") {
      cmd.exact = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      // A lone - and an empty argument do not come here and become operands. --to=text does, since
      // a value is taken only from the next argument.
      throw UsageError{"unknown option: " + QuotedValue(a)};
    } else {
      TakeOperand(cmd, a);
    }
  }
  return cmd;
}

}  // namespace design
