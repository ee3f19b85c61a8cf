/*
 * Builds the full list of pictures to generate by calling the drawing functions one after another.
 * Sheets and loose files are kept apart, and the order of the calls becomes the order of the
 * catalog.
 */
#include "Catalog.h"

#include "art/Art.h"

namespace assetgen {
namespace {

// Takes its source by value, so the pictures can be moved out of it instead of copied.
void append(std::vector<Picture>& to, std::vector<Picture> from) {
    for (Picture& p : from)
        to.push_back(std::move(p));
}

}  // namespace

Catalog buildCatalog() {
    Catalog c;
    c.sheets.push_back(logoSheet());
    c.sheets.push_back(startSheet());
    c.sheets.push_back(pauseSheet());
    c.sheets.push_back(retrySheet());
    c.sheets.push_back(resetSheet());
    c.sheets.push_back(exitSheet());
    c.sheets.push_back(ringSuccessSheet());
    c.sheets.push_back(ringFailureSheet());
    for (Sheet& s : shooterSheets())
        c.sheets.push_back(std::move(s));
    c.sheets.push_back(passManSheet());
    c.sheets.push_back(smokeSheet());
    c.sheets.push_back(skySheet());
    // Birds and clouds share one sheet, with the bird frames first.
    Sheet ambient{"res/objects/event/ev08/ev08_aliases.plist", birdFrames()};
    append(ambient.frames, cloudFrames());
    c.sheets.push_back(std::move(ambient));
    for (Sheet& s : catSheets())
        c.sheets.push_back(std::move(s));
    c.sheets.push_back(cheererSheet());

    append(c.files, hudPictures());
    append(c.files, ballPictures());
    append(c.files, courtPictures());
    append(c.files, eventPictures());
    append(c.files, hostPictures());
    return c;
}

}  // namespace assetgen
