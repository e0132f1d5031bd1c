// The real platform on Qt. The window shows the canvas and turns Qt's input into the
// program's three event kinds; everything else maps onto Qt's dialogs and services.
#include "platform/qt_platform.h"
#include "platform/qt_settings.h"
#include "platform/window_scale.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

namespace qv {

namespace {

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::vector<QString> splitAtBars(const std::string& s) {
  std::vector<QString> parts;
  for (const QString& part : fromUtf8(s).split(QLatin1Char('|'))) parts.push_back(part);
  return parts;
}

int buttonSum(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? button::left : 0) | (b & Qt::RightButton ? button::right : 0) |
         (b & Qt::MiddleButton ? button::middle : 0);
}

QMessageBox::Icon messageIcon(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::exclamation: return QMessageBox::Warning;
    case AlertIcon::question: return QMessageBox::Question;
    case AlertIcon::stop: return QMessageBox::Critical;
    case AlertIcon::information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// "*.OPT" becomes "*.OPT (*.OPT *.opt)", so files named in either case show.
QString nameFilter(const std::string& pattern) {
  const QString p = fromUtf8(pattern);
  const QString upper = p.toUpper();
  const QString lower = p.toLower();
  const QString both = upper == lower ? upper : upper + QLatin1Char(' ') + lower;
  return p + QStringLiteral(" (") + both + QLatin1Char(')');
}

QFont::Weight fontWeight(int weight) { return static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)); }

}  // namespace

// The program's window: shows the visible part of the canvas, scaled by the platform's
// whole factor, and reports mouse, close and re-expose to the platform.
class CanvasView final : public QWidget {
 public:
  explicit CanvasView(QtPlatform& platform)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint),
        platform_(platform) {
    setMouseTracking(true);  // plain movement is an event too
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

  // Mouse events are taken at the native window, where their positions still carry the
  // fractions of a scaled screen; the widget would round them to whole points. The
  // native window exists once the widget has been shown.
  void watchNativeWindow() {
    if (watching_ || !windowHandle()) return;
    windowHandle()->installEventFilter(this);
    watching_ = true;
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == windowHandle()) {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: report(static_cast<QMouseEvent*>(e), false); break;
        case QEvent::MouseMove: report(static_cast<QMouseEvent*>(e), true); break;
        case QEvent::Wheel: reportWheel(static_cast<QWheelEvent*>(e)); return true;
        case QEvent::KeyPress: reportKey(static_cast<QKeyEvent*>(e)); return true;
        case QEvent::ShortcutOverride:
          // Tab and Shift+Tab reach the program rather than moving Qt's focus.
          e->accept();
          return true;
        default: break;  // a double click's second press has come as a press already
      }
    }
    return false;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int f = platform_.scale_;
    const int h = platform_.drawingHeight_;
    // Without smoothing the scaled pixels are plain copies (nearest neighbour).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, Canvas::width * f, h * f), platform_.canvas_.image(),
                      QRect(0, 0, Canvas::width, h));
    platform_.painted();
  }

  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the program decides whether it ends
    platform_.request(EventKind::close);
  }

  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange) {
      const auto* change = static_cast<QWindowStateChangeEvent*>(e);
      if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        platform_.request(EventKind::repaint);
    }
    QWidget::changeEvent(e);
  }

  void hideEvent(QHideEvent* e) override {
    if (e->spontaneous()) hiddenBySystem_ = true;
    QWidget::hideEvent(e);
  }

  void showEvent(QShowEvent* e) override {
    if (hiddenBySystem_) {
      hiddenBySystem_ = false;
      platform_.request(EventKind::repaint);
    }
    QWidget::showEvent(e);
  }

 private:
  void report(QMouseEvent* e, bool move) {
    const int f = platform_.scale_;
    const QPointF p = e->position();
    const Point canvasPosition{static_cast<int>(std::floor(p.x() / f)),
                               static_cast<int>(std::floor(p.y() / f))};
    platform_.mouseEvent(canvasPosition, buttonSum(e->buttons()), move);
  }

  void reportWheel(QWheelEvent* e) {
    // Qt gives touchpads and fine wheels an angle too, in parts of a notch.
    const int notches = wheel_.add(e->angleDelta().y());
    if (notches == 0) return;
    const int f = platform_.scale_;
    const QPointF p = e->position();
    const Point at{static_cast<int>(std::floor(p.x() / f)), static_cast<int>(std::floor(p.y() / f))};
    platform_.wheelEvent(at, notches);
  }

  void reportKey(QKeyEvent* e) {
    KeyPress key;
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: key.name = KeyName::enter; break;
      case Qt::Key_Escape: key.name = KeyName::escape; break;
      case Qt::Key_Tab: key.name = e->modifiers() & Qt::ShiftModifier ? KeyName::backtab : KeyName::tab; break;
      case Qt::Key_Backtab: key.name = KeyName::backtab; break;
      case Qt::Key_Backspace: key.name = KeyName::backspace; break;
      default:
        if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
          key.name = KeyName::character;
          key.text = e->text().toStdString();
        }
        break;
    }
    platform_.keyEvent(key);
  }

  QtPlatform& platform_;
  WheelNotches wheel_;
  bool watching_ = false;
  bool hiddenBySystem_ = false;
};

// ---------------------------------------------------------------------------------------
// QtPrintJob

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrintJob::~QtPrintJob() {
  if (painter_.isActive()) painter_.end();
}

bool QtPrintJob::start(const std::string& jobName, const PrinterFont& font, int fontHeightDots) {
  if (painter_.isActive()) return true;
  printer_->setDocName(fromUtf8(jobName));
  scale_ = 0;
  pages_.clear();
  if (!painter_.begin(printer_.get())) return false;
  pages_.emplace_back();

  QFont f(font.face.empty() ? QStringLiteral("Courier") : fromUtf8(font.face));
  f.setStyleHint(QFont::TypeWriter);  // a fixed-pitch fallback keeps the columns aligned
  f.setPixelSize(std::max(1, fontHeightDots));
  f.setWeight(fontWeight(font.weight));
  f.setItalic(font.italic);
  painter_.setFont(f);
  painter_.setPen(Qt::black);
  painter_.setBackgroundMode(Qt::TransparentMode);
  return true;
}

void QtPrintJob::text(int x, int y, const std::string& utf8) {
  if (!painter_.isActive() || utf8.empty()) return;
  pages_.back().push_back({x, y, fromUtf8(utf8)});
}

int QtPrintJob::textWidth(const std::string& utf8) const {
  if (!painter_.isActive()) return 0;
  const QFontMetricsF metrics(painter_.font(), printer_.get());
  return static_cast<int>(std::ceil(metrics.horizontalAdvance(fromUtf8(utf8))));
}

void QtPrintJob::newPage() {
  if (painter_.isActive()) pages_.emplace_back();
}

QRectF QtPrintJob::layoutArea() const {
  // A pixel-size font measures the same on every device: in dots, as the texts are placed.
  const QFontMetricsF metrics(painter_.font(), printer_.get());
  QRectF area(0, 0, pageWidthDots, pageHeightDots);
  for (const std::vector<Placed>& page : pages_)
    for (const Placed& t : page) {
      const QRectF cell(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
      const QRectF ink = metrics.boundingRect(t.text).translated(t.x, t.y + metrics.ascent());
      area |= cell | ink;
    }
  return area;
}

void QtPrintJob::drawPages() {
  const QRectF area = layoutArea();
  // The painter's origin is the top-left of the printable area. At most true size
  // (resolution / 300 device pixels a dot); less where the paper and its margins cannot
  // hold the area, the same factor across and down and on every page of the job.
  const QRectF printable = printer_->pageRect(QPrinter::DevicePixel);
  double s = printer_->resolution() / static_cast<double>(dotsPerInch);
  if (printable.width() > 0 && printable.height() > 0)
    s = std::min({s, printable.width() / area.width(), printable.height() / area.height()});
  if (!(s > 0)) s = 1;
  scale_ = s;
  painter_.scale(s, s);
  painter_.translate(-area.left(), -area.top());

  const QFontMetricsF metrics(painter_.font(), printer_.get());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (i > 0) printer_->newPage();
    for (const Placed& t : pages_[i]) painter_.drawText(QPointF(t.x, t.y + metrics.ascent()), t.text);
  }
  pages_.clear();
}

void QtPrintJob::endPage() {
  if (!painter_.isActive()) return;
  drawPages();
  painter_.end();
}

void QtPrintJob::endJob() { endPage(); }

// ---------------------------------------------------------------------------------------
// QtPlatform

void QtPlatform::prepareApplication() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

QtPlatform::QtPlatform()
    : view_(std::make_unique<CanvasView>(*this)),
      startupProbe_(qEnvironmentVariableIsSet("QUORVANE_STARTUP_PROBE")) {
  view_->setWindowTitle(fromUtf8(title_));
  applyScale();
}

QtPlatform::~QtPlatform() = default;

QWidget& QtPlatform::window() { return *view_; }

void QtPlatform::applyScale() {
  // Qt already scales by the screen's device pixel ratio (whole numbers after
  // prepareApplication); windowScaleFactor adds the program's own factor where Qt does not.
  int f = 1;
  const QScreen* screen = view_->screen() ? view_->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect avail = screen->availableGeometry();
    f = windowScaleFactor(screen->devicePixelRatio(), screen->physicalDotsPerInch(), avail.width(),
                          avail.height());
  }
  scale_ = f;
  view_->setFixedSize(Canvas::width * f, drawingHeight_ * f);
}

Rect QtPlatform::screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Rect::fromSize(0, 0, 0, 0);
  const QRect g = screen->geometry();
  return Rect::fromSize(g.x(), g.y(), g.width(), g.height());
}

void QtPlatform::openWindow(const std::string& title) {
  title_ = title.empty() ? std::string("Quorvane") : title;
  view_->setWindowTitle(fromUtf8(title_));
  applyScale();
  moveWindow(0, 0);
  view_->show();
  view_->watchNativeWindow();
}

void QtPlatform::closeWindow() { view_->hide(); }

Rect QtPlatform::windowFrame() {
  const QRect r = view_->frameGeometry();
  return Rect::fromSize(r.x(), r.y(), r.width(), r.height());
}

void QtPlatform::moveWindow(int x, int y) {
  // (x, y) is the corner of the frame. Before the window is first shown, Qt places the
  // frame by the widget's position; afterwards the native window takes it directly.
  if (QWindow* native = view_->windowHandle())
    native->setFramePosition(QPoint(x, y));
  else
    view_->move(x, y);
}

void QtPlatform::setDrawingHeight(int height) {
  drawingHeight_ = std::clamp(height, 1, Canvas::fullHeight);
  view_->setFixedSize(Canvas::width * scale_, drawingHeight_ * scale_);
  view_->update();
}

void QtPlatform::painted() {
  if (!painted_) {
    painted_ = true;
    view_->setCursor(pendingCursor_);
  }
  if (!startupProbe_ || !waitLoop_) return;
  startupProbe_ = false;
  // The backing store reaches the server after the paint event returns: report from the
  // event loop, after a round trip to the server.
  QMetaObject::invokeMethod(
      view_.get(),
      [] {
        QGuiApplication::sync();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // The main thread's own CPU time: the part of the start no other core can take.
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        std::printf("%lld %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    static_cast<long long>(cpu.tv_sec) * 1'000'000'000LL + cpu.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      },
      Qt::QueuedConnection);
}

// --- events ----------------------------------------------------------------------------

void QtPlatform::mouseEvent(Point canvasPosition, int buttons, bool move) {
  if (!inputEnabled_) return;
  if (pausing_) {
    // A pause follows the mouse. Presses and releases that come meanwhile wait in the
    // queue, so a quick click is taken once the pause is over; moves are dropped, so a
    // button held down repeats at most once a pause.
    mouse_ = canvasPosition;
    buttons_ = buttons;
    if (move) return;
  }
  // Movements in a row with the same buttons fold into the latest one, so a busy
  // program does not find a backlog of moves.
  if (move && !events_.empty()) {
    Event& last = events_.back();
    if (last.kind == EventKind::mouse && last.move && last.buttons == buttons) {
      last.position = canvasPosition;
      return;
    }
  }
  events_.push_back({EventKind::mouse, canvasPosition, buttons, move});
  if (waitLoop_) waitLoop_->quit();
}

void QtPlatform::wheelEvent(Point canvasPosition, int notches) {
  if (!inputEnabled_) return;
  Event e{EventKind::wheel, canvasPosition, 0, false};
  e.notches = notches;
  events_.push_back(e);
  if (waitLoop_) waitLoop_->quit();
}

void QtPlatform::keyEvent(const KeyPress& key) {
  if (!inputEnabled_) return;
  Event e{EventKind::key, {}, 0, false};
  e.key = key;
  events_.push_back(e);
  if (waitLoop_) waitLoop_->quit();
}

void QtPlatform::request(EventKind kind) {
  // One pending close or repaint request is as good as several.
  for (const Event& e : events_)
    if (e.kind == kind) return;
  events_.push_back({kind, {}, 0, false});
  if (waitLoop_) waitLoop_->quit();
}

EventKind QtPlatform::waitEvent() {
  if (view_->isVisible()) view_->update();
  while (events_.empty()) {
    QEventLoop loop;
    waitLoop_ = &loop;
    const int rc = loop.exec();
    waitLoop_ = nullptr;
    // The application is shutting down (the session ends): ask the program to close.
    if (rc != 0 && events_.empty()) events_.push_back({EventKind::close, {}, 0, false});
  }
  const Event e = events_.front();
  events_.pop_front();
  if (e.kind == EventKind::mouse) {
    // The program reads the position and buttons of the event it handles, not of
    // events still waiting behind it: a quick click keeps its pressed buttons.
    mouse_ = e.position;
    buttons_ = e.buttons;
  }
  if (e.kind == EventKind::wheel) {
    mouse_ = e.position;
    notches_ = e.notches;
  }
  if (e.kind == EventKind::key) key_ = e.key;
  return e.kind;
}

void QtPlatform::pause(int ticks) {
  if (view_->isVisible()) view_->update();
  if (ticks <= 0) return;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(std::min(ticks, 1'000'000) * 55);
  pausing_ = true;
  loop.exec();
  pausing_ = false;
}

void QtPlatform::setCursor(CursorShape shape) {
  const Qt::CursorShape qtShape = shape == CursorShape::hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
  // No one sees the cursor of a window not yet on the screen: the shape waits for the
  // first paint. At start-up the hourglass over the drawing of the menu is then never
  // read from the cursor theme (a few milliseconds), only the arrow the menu leaves,
  // which Qt has read already when it showed the window.
  if (painted_)
    view_->setCursor(qtShape);
  else
    pendingCursor_ = qtShape;
  // Show what is drawn so far: the hourglass comes before work that keeps the event
  // loop from running, the arrow after it.
  if (view_->isVisible()) view_->repaint();
}

// --- dialogs ---------------------------------------------------------------------------

QWidget* QtPlatform::dialogParent() {
  if (!view_->isVisible()) return nullptr;
  view_->update();  // the window behind the dialog shows the latest drawing
  return view_.get();
}

int QtPlatform::alert(AlertIcon icon, const std::string& message, int defaultButton,
                      const std::string& buttons) {
  QMessageBox box(dialogParent());
  box.setWindowTitle(fromUtf8(title_));
  box.setIcon(messageIcon(icon));
  box.setTextFormat(Qt::PlainText);
  QStringList lines;
  for (const QString& line : splitAtBars(message)) lines << line;
  box.setText(lines.join(QLatin1Char('\n')));

  std::vector<QPushButton*> pushButtons;
  for (QString caption : splitAtBars(buttons)) {
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonics
    // One role for all keeps the buttons in the given order, left to right.
    pushButtons.push_back(box.addButton(caption, QMessageBox::ActionRole));
  }
  const int count = static_cast<int>(pushButtons.size());
  const int chosenDefault = defaultButton >= 1 && defaultButton <= count ? defaultButton : 1;
  box.setDefaultButton(pushButtons[chosenDefault - 1]);
  box.setEscapeButton(pushButtons[chosenDefault - 1]);  // Escape and the close box

  box.exec();
  request(EventKind::repaint);
  const auto it = std::find(pushButtons.begin(), pushButtons.end(), box.clickedButton());
  return it == pushButtons.end() ? chosenDefault : static_cast<int>(it - pushButtons.begin()) + 1;
}

std::string QtPlatform::chooseFile(const FileRequest& request) {
  QFileDialog dialog(dialogParent(), fromUtf8(request.title));
  if (fileFolder_.isEmpty()) fileFolder_ = fromUtf8(setting(setting_key::fileFolder));
  dialog.setDirectory(startFolder(fileFolder_));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.pattern.empty()) {
    dialog.setNameFilter(nameFilter(request.pattern));
    const std::string::size_type dot = request.pattern.rfind('.');
    if (request.save && dot != std::string::npos) {
      const QString suffix = fromUtf8(request.pattern.substr(dot + 1));
      if (!suffix.contains(QLatin1Char('*')) && !suffix.contains(QLatin1Char('?')))
        dialog.setDefaultSuffix(suffix);
    }
  }
  if (!request.defaultName.empty()) dialog.selectFile(fromUtf8(request.defaultName));

  const int rc = dialog.exec();
  this->request(EventKind::repaint);
  if (rc != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  fileFolder_ = QFileInfo(chosen).absolutePath();
  setSetting(setting_key::fileFolder, fileFolder_.toStdString());
  return QFile::encodeName(chosen).toStdString();
}

std::optional<std::uint64_t> QtPlatform::freeSpace(const std::string& folder) {
  // A folder that does not exist (yet) counts with the nearest one above it.
  QString path = QFileInfo(folder.empty() ? QStringLiteral(".") : QFile::decodeName(folder.c_str()))
                     .absoluteFilePath();
  while (!QFileInfo::exists(path)) {
    const QString parent = QFileInfo(path).path();
    if (parent == path) return std::nullopt;
    path = parent;
  }
  const QStorageInfo storage(path);
  if (!storage.isValid() || !storage.isReady()) return std::nullopt;
  const qint64 bytes = storage.bytesAvailable();
  if (bytes < 0) return std::nullopt;
  return static_cast<std::uint64_t>(bytes);
}

std::uint64_t QtPlatform::freeMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream fields(line.substr(13));
    std::uint64_t kib = 0;
    if (fields >> kib) return kib * 1024;
    break;
  }
  return std::uint64_t{1} << 40;  // no measure here: plenty
}

DateTime QtPlatform::systemNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// --- printing and clipboard ------------------------------------------------------------

std::unique_ptr<PrintJob> QtPlatform::printDialog() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), dialogParent());
  // One copy of the table: no page ranges or selection to offer.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  const int rc = dialog.exec();
  request(EventKind::repaint);
  if (rc != QDialog::Accepted) return nullptr;
  return std::make_unique<QtPrintJob>(std::move(printer));
}

std::optional<PrinterFont> QtPlatform::printerFontDialog(PrintJob&, const PrinterFont& current) {
  QFont initial(current.face.empty() ? QStringLiteral("Courier") : fromUtf8(current.face),
                std::max(1, current.height), fontWeight(current.weight), current.italic);
  // The dialog lists installed families only; name the one that stands in for the face
  // (Courier is usually a metric twin), or the dialog would start on its default font.
  initial.setStyleHint(QFont::TypeWriter);
  initial.setFamily(QFontInfo(initial).family());
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, dialogParent());
  request(EventKind::repaint);
  if (!ok) return std::nullopt;
  PrinterFont result;
  result.face = chosen.family().toStdString();
  const double points = chosen.pointSizeF();
  result.height = points > 0 ? static_cast<int>(std::lround(points)) : current.height;
  result.weight = chosen.weight();
  result.italic = chosen.italic();
  return result;
}

bool QtPlatform::putClipboard(const QImage& picture, const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  auto* content = new QMimeData;  // the clipboard takes it over
  content->setImageData(picture);
  content->setText(fromUtf8(text));
  clipboard->setMimeData(content, QClipboard::Clipboard);
  const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard);
  return held && held->hasImage() && (text.empty() || held->hasText());
}

std::string QtPlatform::decimalPoint() { return systemDecimalPoint(); }

std::string systemDecimalPoint() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace qv
