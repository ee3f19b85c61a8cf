/*
 * Turns pairs of option and folder into an Options value, stopping at the first bad argument with
 * a message in `error`.
 */
#include "Options.h"

namespace assetgen {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Points at the field the next argument fills, so a repeated option replaces the earlier
        // folder.
        std::string* target = nullptr;
        if (arg == "--out")
            target = &options.outRoot;
        else if (arg == "--contact-sheet")
            target = &options.contactSheetDir;
        else if (arg == "--web-icons")
            target = &options.webIconDir;
        if (!target) {
            error = "unknown option '" + arg + "' (use --out DIR and/or --contact-sheet DIR)";
            return std::nullopt;
        }
        // An empty folder is refused here because an empty field means that the output was not
        // asked for.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = "option " + arg + " needs a folder";
            return std::nullopt;
        }
        *target = args[++i];
    }
    if (options.outRoot.empty() && options.contactSheetDir.empty() && options.webIconDir.empty()) {
        error = "nothing to do: use --out DIR and/or --contact-sheet DIR";
        return std::nullopt;
    }
    return options;
}

}  // namespace assetgen
