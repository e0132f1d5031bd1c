// A seeded random stream of clicks, drags, wheel turns, keys, repaints and close requests, with random
// answers to the alerts and dialogs they open, run through the whole program on the
// scripted platform. The program is started again whenever it ends. File dialogs get
// paths in a folder made for the stream (removed afterwards): files of each kind, a
// damaged one, one in a folder that does not exist, or a cancel.
#pragma once

#include <cstdint>

namespace qv {

struct StreamStats {
  std::uint64_t events = 0;
  std::uint64_t runs = 0;
  std::uint64_t alerts = 0;
  std::uint64_t pages = 0;
  // Events that found the bond or future screen, or their what-if views, on the canvas.
  std::uint64_t bondScreen = 0, futureScreen = 0, bondView = 0, futureView = 0;
  std::uint64_t combinationEvents = 0;  // events that found the combination screen waiting
  std::uint64_t saves = 0, loads = 0;    // file dialogs opened by SAVE and LOAD
  std::uint64_t drags = 0;               // presses moved with the button held, then released
  std::uint64_t filesWritten = 0;        // security files SAVE left in the stream's folder
  std::uint64_t wheels = 0, keys = 0;    // wheel turns and key presses
  std::uint64_t typedRefused = 0;        // typed values refused with their message
};

StreamStats runClickStream(std::uint64_t seed, std::uint64_t events);

}  // namespace qv
