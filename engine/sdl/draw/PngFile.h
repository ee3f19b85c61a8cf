#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A picture written as a PNG file: encoded in memory and written by a writer that checks
// every byte, since SDL's file output does not tell a short write at its close. False,
// with `error` set, when it cannot be encoded or the file cannot be written whole.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);
// What the renderer has drawn so far, before it is presented.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace engine
