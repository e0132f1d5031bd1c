// screen_pixels SECONDS X,Y,RRGGBB...: waits until the X screen (DISPLAY) shows every
// listed pixel in its colour, grabbing the root window again and again, for at most
// SECONDS. Status 0 when all matched; 1 with the pixels still wrong at the deadline;
// 2 on a bad argument or no screen.
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Expected {
  int x = 0, y = 0;
  QRgb colour = 0;
};

bool parse(const char* arg, Expected& e) {
  unsigned colour = 0;
  char end = 0;
  if (std::sscanf(arg, "%d,%d,%6x%c", &e.x, &e.y, &colour, &end) != 3) return false;
  e.colour = colour;
  return e.x >= 0 && e.y >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: screen_pixels SECONDS X,Y,RRGGBB...\n");
    return 2;
  }
  const int seconds = std::atoi(argv[1]);
  std::vector<Expected> expected;
  for (int i = 2; i < argc; ++i) {
    Expected e;
    if (!parse(argv[i], e)) {
      std::fprintf(stderr, "screen_pixels: bad pixel %s\n", argv[i]);
      return 2;
    }
    expected.push_back(e);
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "screen_pixels: no screen\n");
    return 2;
  }
  QDeadlineTimer deadline(seconds * 1000);
  std::string wrong;
  do {
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    wrong.clear();
    for (const Expected& e : expected) {
      const QRgb seen = e.x < shot.width() && e.y < shot.height() ? shot.pixel(e.x, e.y) & 0xFFFFFF : 0x1000000;
      if (seen == e.colour) continue;
      char line[96];
      std::snprintf(line, sizeof line, "  (%d, %d): %06X instead of %06X\n", e.x, e.y, seen, e.colour);
      wrong += line;
    }
    if (wrong.empty()) return 0;
    QThread::msleep(100);
  } while (!deadline.hasExpired());
  std::fprintf(stderr, "screen_pixels: after %d s the screen still differs:\n%s", seconds, wrong.c_str());
  return 1;
}
