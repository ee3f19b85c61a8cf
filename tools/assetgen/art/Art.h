#pragma once
#include <vector>

#include "../Pencil.h"
#include "../Picture.h"

namespace assetgen {

// Sheets, in the data manager's load order.
Sheet logoSheet();
Sheet startSheet();
Sheet pauseSheet();
Sheet retrySheet();
Sheet resetSheet();
Sheet exitSheet();
Sheet ringSuccessSheet();
Sheet ringFailureSheet();
std::vector<Sheet> shooterSheets();  // st, bo, ju, mp, pa, fa (with the retry frames)
Sheet passManSheet();
Sheet smokeSheet();
Sheet skySheet();
std::vector<Picture> birdFrames();
std::vector<Picture> cloudFrames();
std::vector<Sheet> catSheets();  // walk, sit, wash
Sheet cheererSheet();

// Pictures loaded from their own files.
std::vector<Picture> hudPictures();    // ball button, gauge, score board, life icon
std::vector<Picture> ballPictures();   // ball, shadows, ball basket
std::vector<Picture> courtPictures();  // white ground, goal
std::vector<Picture> eventPictures();  // scenery events 1, 2, 3, 5, 6, 7, 11

// The drawing of scenery event 6, in design coordinates.
void drawTrees(Pencil& p);
std::vector<Picture> hostPictures();  // the desktop host's paper sheet, marks and thumbnails

}  // namespace assetgen
