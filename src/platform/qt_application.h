// The Qt application of the real program, opened on the window system's display.
#pragma once

#include <QApplication>
#include <memory>

namespace qv {

// Prepares the whole-factor scaling (QtPlatform::prepareApplication) and creates the
// application. When no display can be opened (none is set, or the one set does not
// answer), it writes one sentence to standard error and ends the process with status 1
// instead of letting Qt abort. Messages Qt gives while it connects are held back and
// passed on once the application stands. argc must outlive the application.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace qv
