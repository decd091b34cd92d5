#include "command_line.h"

namespace design {

const char* const kUsage =
    "Usage: letrix-design VERB ...\n"
    "\n"
    "  convert IN -o OUT [--to text|binary]\n"
    "      Converts a window description between its binary and text forms\n"
    "      (by default into the other form). OUT may be - for standard output.\n"
    "  resave IN -o OUT\n"
    "      Reads the description into components being designed and writes it\n"
    "      back by the storing rules, in the form it was read in.\n"
    "  render [PROP=VALUE ...] -o OUT.bmp|OUT.png [--fonts DIR]\n"
    "      Makes a new picture component, applies the properties in the order\n"
    "      given (values in the text form's syntax: Titre='[+] Help',\n"
    "      Font.Height=-27, Font.Color=clRed, Cadre=caStandard) and writes its\n"
    "      picture.\n"
    "  build IN -o OUT [--fonts DIR]\n"
    "      Renders every picture component of a description from its stored\n"
    "      properties and writes the binary description with the new pictures.\n"
    "  extract IN -o DIR\n"
    "      Writes the stored picture of every picture component as\n"
    "      DIR/NAME.bmp and DIR/NAME.png.\n"
    "  fonts [--fonts DIR]\n"
    "      Lists the installed face names, in the order the program sees them.\n"
    "\n"
    "  --fonts DIR   also use the fonts in DIR (and DIR/fonts.conf, if any)\n"
    "  --help        shows this text\n"
    "  --version     shows the version (as the only argument)\n"
    "\n"
    "Exit status: 0 on success, 1 on an error, 2 on a usage error.\n";

namespace {
std::string TakeValue(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
  return args[++i];
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cmd;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      cmd.help = true;
    } else if (a == "-o") {
      cmd.output = TakeValue(args, i);
    } else if (a == "--to") {
      cmd.to = TakeValue(args, i);
    } else if (a == "--fonts") {
      cmd.fonts = TakeValue(args, i);
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      throw UsageError{"unknown option: " + a};
    } else if (cmd.verb.empty()) {
      cmd.verb = a;
    } else {
      cmd.operands.push_back(a);
    }
  }
  return cmd;
}

}  // namespace design
