#pragma once
#include <string>

namespace engine {

// Asset files that may still be on their way when the game asks for them: a platform that
// streams its files after the game has started (the browser) says which files are coming
// and, for a picture, how large it will be. The engine then holds a picture as an empty
// texture of its size and a piece of music as wished for, and fills each in once it is
// here; the game asks for its files as it always does. Without a platform's answer, every
// file is either here or missing.
class ArrivingFiles {
public:
    virtual ~ArrivingFiles() = default;
    static ArrivingFiles* current();        // null: nothing is on its way
    static void set(ArrivingFiles* files);  // not owned

    // True while the file at `fullPath` is one of the game's and has not arrived yet.
    virtual bool coming(const std::string& fullPath) const = 0;
    // A coming picture's size in pixels; false when the platform does not know it.
    virtual bool pictureSize(const std::string& fullPath, int& width, int& height) const = 0;
    // The game draws with a file that is still coming: it is wanted before the others.
    virtual void hurry(const std::string& fullPath) = 0;
};

// True while a platform says the file is on its way.
bool isComing(const std::string& fullPath);

}  // namespace engine
