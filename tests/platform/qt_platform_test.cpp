// The real platform on Qt's offscreen screen: which events a wait reports and which a
// pause keeps, the alert's buttons, the file dialog's filter, suffix and folder, the print
// job's page mapping and failure, free space, the clipboard and the settings file.
#include "platform/qt_platform.h"
#include "platform/qt_settings.h"
#include "main/remembered_language.h"
#include "support/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace qv {
namespace {

// A mouse event as the native window delivers it.
void sendMouse(QtPlatform& p, QEvent::Type type, QPointF at, Qt::MouseButton changed,
               Qt::MouseButtons held) {
  QWindow* native = p.window().windowHandle();
  ASSERT_NE(native, nullptr);
  QMouseEvent e(type, at, native->mapToGlobal(at), changed, held, Qt::NoModifier);
  QCoreApplication::sendEvent(native, &e);
}

void closeBox(QtPlatform& p) {
  QCloseEvent e;
  QCoreApplication::sendEvent(&p.window(), &e);
}

// Runs f once the event loop runs (inside a wait, a pause or a dialog), after ms.
void later(int ms, std::function<void()> f) { QTimer::singleShot(ms, std::move(f)); }

// Calls f with the open modal dialog as soon as one is shown.
void onModal(std::function<void(QWidget*)> f) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, f] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      f(modal);
    }
  });
  poll->start(5);
}

// The platform's waitEvent with a deadline: when no event has come after ms, the window
// is sent a close (so the wait returns close) and the test fails, instead of waiting for
// ever.
EventKind waitEvent(QtPlatform& p, int ms = 10'000) {
  bool expired = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [&] {
    expired = true;
    closeBox(p);
  });
  deadline.start(ms);
  const EventKind kind = p.waitEvent();
  deadline.stop();
  EXPECT_FALSE(expired) << "no event within " << ms << " ms";
  return kind;
}

// Pauses of one tick (55 ms) until done() holds or ms have passed; whether it holds. A
// loaded machine (ctest -j) may take long for what is quick alone, so the deadline is
// generous and only a failure ever waits for it.
bool pauseUntil(QtPlatform& p, const std::function<bool()>& done, int ms = 10'000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    p.pause(1);
  }
  return true;
}

struct Opened {
  QtPlatform p;
  Opened() {
    p.openWindow("Quorvane");
    EXPECT_TRUE(pauseUntil(p, [&] { return p.window().isVisible(); })) << "the window did not show";
  }
};

TEST(QtPlatformWindow, FixedDrawingAreaAndTitle) {
  Opened o;
  EXPECT_EQ(o.p.window().windowTitle(), QStringLiteral("Quorvane"));
  EXPECT_EQ(o.p.window().size(), QSize(638, 400));
  EXPECT_EQ(o.p.window().minimumSize(), o.p.window().maximumSize());
  EXPECT_FALSE(o.p.window().windowFlags() & Qt::WindowMaximizeButtonHint);
  o.p.setDrawingHeight(420);
  EXPECT_EQ(o.p.drawingHeight(), 420);
  EXPECT_EQ(o.p.window().size(), QSize(638, 420));
  o.p.setDrawingHeight(400);
  EXPECT_EQ(o.p.window().size(), QSize(638, 400));
}

TEST(QtPlatformWindow, CursorShapeSetBeforeTheWindowShowsComesWithItsFirstPaint) {
  QtPlatform p;
  p.setCursor(CursorShape::arrow);
  p.setCursor(CursorShape::hourglass);  // the last shape asked for counts
  p.openWindow("Quorvane");
  EXPECT_TRUE(pauseUntil(p, [&] { return p.window().cursor().shape() == Qt::WaitCursor; }))
      << "the hourglass did not come with the window";
  // Once the window is shown, each shape applies at once.
  p.setCursor(CursorShape::arrow);
  EXPECT_EQ(p.window().cursor().shape(), Qt::ArrowCursor);
  p.setCursor(CursorShape::hourglass);
  EXPECT_EQ(p.window().cursor().shape(), Qt::WaitCursor);
}

TEST(QtPlatformEvents, ClicksCarryTheirOwnPositionAndButtons) {
  Opened o;
  // A quick click: press and release wait together; the press still reads as pressed.
  later(10, [&] {
    sendMouse(o.p, QEvent::MouseButtonPress, {100.5, 150.5}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(o.p, QEvent::MouseButtonRelease, {101, 151}, Qt::LeftButton, Qt::NoButton);
  });
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 100);
  EXPECT_EQ(o.p.mousePosition().y, 150);
  EXPECT_EQ(o.p.mouseButtons(), button::left);
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mouseButtons(), 0);

  // Right and middle held together sum; moves in a row fold into the last one.
  later(10, [&] {
    const Qt::MouseButtons both = Qt::RightButton | Qt::MiddleButton;
    sendMouse(o.p, QEvent::MouseMove, {10, 10}, Qt::NoButton, both);
    sendMouse(o.p, QEvent::MouseMove, {20, 30}, Qt::NoButton, both);
    sendMouse(o.p, QEvent::MouseButtonRelease, {20, 30}, Qt::RightButton, Qt::MiddleButton);
  });
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 20);
  EXPECT_EQ(o.p.mousePosition().y, 30);
  EXPECT_EQ(o.p.mouseButtons(), button::right + button::middle);
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mouseButtons(), button::middle);
}

TEST(QtPlatformEvents, PauseKeepsPressesReleasesAndCloseButNotMoves) {
  Opened o;
  // The events arrive while the program pauses, however late the timer fires.
  bool sent = false;
  later(20, [&] {
    sendMouse(o.p, QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::RightButton);
    closeBox(o.p);
    closeBox(o.p);  // a second request while one waits adds nothing
    sendMouse(o.p, QEvent::MouseMove, {7, 8}, Qt::NoButton, Qt::RightButton);
    sendMouse(o.p, QEvent::MouseButtonRelease, {7, 8}, Qt::RightButton, Qt::NoButton);
    sendMouse(o.p, QEvent::MouseMove, {8, 8}, Qt::NoButton, Qt::NoButton);
    sent = true;
  });
  ASSERT_TRUE(pauseUntil(o.p, [&] { return sent; })) << "the timer never fired";
  // The pause followed the mouse.
  EXPECT_EQ(o.p.mousePosition().x, 8);
  EXPECT_EQ(o.p.mousePosition().y, 8);
  // Then the waits give what came meanwhile in order, the moves left out: the press with
  // its own position and button, the close, the release.
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 5);
  EXPECT_EQ(o.p.mousePosition().y, 6);
  EXPECT_EQ(o.p.mouseButtons(), button::right);
  ASSERT_EQ(waitEvent(o.p), EventKind::close);
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 7);
  EXPECT_EQ(o.p.mouseButtons(), 0);
  // Nothing else was kept: the next event is the one that comes after.
  later(10, [&] { sendMouse(o.p, QEvent::MouseMove, {9, 9}, Qt::NoButton, Qt::NoButton); });
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 9);
  EXPECT_EQ(o.p.mouseButtons(), 0);
}

TEST(QtPlatformEvents, RestoredFromMinimisedAsksForRepaint) {
  Opened o;
  later(10, [&] {
    o.p.window().setWindowState(Qt::WindowMinimized);
    o.p.window().setWindowState(Qt::WindowNoState);
  });
  EXPECT_EQ(waitEvent(o.p), EventKind::repaint);
}

TEST(QtPlatformEvents, BlockedInputIgnoresTheMouseButNotClose) {
  Opened o;
  o.p.setInputEnabled(false);
  later(10, [&] {
    sendMouse(o.p, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    closeBox(o.p);
  });
  EXPECT_EQ(waitEvent(o.p), EventKind::close);
  o.p.setInputEnabled(true);
  later(10, [&] {
    sendMouse(o.p, QEvent::MouseButtonPress, {60, 61}, Qt::LeftButton, Qt::LeftButton);
  });
  ASSERT_EQ(waitEvent(o.p), EventKind::mouse);
  EXPECT_EQ(o.p.mousePosition().x, 60);
}

TEST(QtPlatformAlert, ButtonsLeftToRightNumberedFromOneEscapeGivesTheDefault) {
  Opened o;
  QString text;
  bool ordered = false;
  onModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 3);
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    ordered = buttons[0]->text() == "Cancel" && buttons[1]->text() == "Clip&&board" &&
              buttons[2]->text() == "Print table";
    EXPECT_EQ(box->defaultButton(), buttons[0]);
    buttons[2]->click();
  });
  EXPECT_EQ(o.p.alert(AlertIcon::question, "Copy ?|or|Print ?", 1, "Cancel|Clip&board|Print table"), 3);
  EXPECT_EQ(text, QStringLiteral("Copy ?\nor\nPrint ?"));
  EXPECT_TRUE(ordered);
  EXPECT_EQ(waitEvent(o.p), EventKind::repaint);

  // Should the box stay open, "Yes" ends it, and the answer gives it away.
  const auto yesAfterAWhile = [](QWidget* modal) {
    QTimer::singleShot(500, modal, [modal] {
      for (QAbstractButton* b : static_cast<QMessageBox*>(modal)->buttons())
        if (b->text() == "Yes") b->click();
    });
  };
  onModal([&](QWidget* modal) {
    yesAfterAWhile(modal);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(modal, &escape);
  });
  EXPECT_EQ(o.p.alert(AlertIcon::stop, "Sure ?", 2, "Yes|No"), 2);

  onModal([&](QWidget* modal) {
    yesAfterAWhile(modal);
    modal->close();  // the box's close button
  });
  EXPECT_EQ(o.p.alert(AlertIcon::exclamation, "Sure ?", 2, "Yes|No"), 2);
}

TEST(QtPlatformFiles, FilterTakesBothCasesSaveAddsTheExtensionCancelGivesNothing) {
  Opened o;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());

  QStringList filters;
  onModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->selectFile(QStringLiteral("MYWARR"));
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  const std::string saved = o.p.chooseFile({true, "Save", "*.OPT", "OPTION1.OPT"});
  EXPECT_EQ(QFileInfo(QString::fromStdString(saved)).fileName(), QStringLiteral("MYWARR.OPT"));
  ASSERT_EQ(filters.size(), 1);
  EXPECT_TRUE(filters[0].contains("*.OPT *.opt")) << filters[0].toStdString();
  EXPECT_EQ(waitEvent(o.p), EventKind::repaint);

  onModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(o.p.chooseFile({false, "Load", "*.FUT", ""}), "");
  QDir::setCurrent(old);
}

TEST(QtPlatformFiles, OpensInTheDocumentsFolderThenWhereTheLastFileWasChosen) {
  Opened o;
  QTemporaryDir home, elsewhere;
  ASSERT_TRUE(home.isValid() && elsewhere.isValid());
  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));

  // Each dialog: note the folder it opened in, then take a file in `pick`.
  const auto choose = [&](const QString& pick, bool save) {
    QString openedIn;
    onModal([&, pick](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      openedIn = dialog->directory().absolutePath();
      dialog->selectFile(pick);
      static_cast<QDialog*>(dialog)->accept();
    });
    o.p.chooseFile({save, "", "*.OPT", save ? "OPTION1.OPT" : ""});
    EXPECT_EQ(waitEvent(o.p), EventKind::repaint);
    return openedIn;
  };
  const QString documents = QDir(home.path() + "/Documents").absolutePath();
  EXPECT_EQ(choose(elsewhere.path() + "/MYWARR.OPT", true), documents);
  QFile loaded(elsewhere.path() + "/MYWARR.OPT");
  ASSERT_TRUE(loaded.open(QIODevice::WriteOnly));
  loaded.close();
  EXPECT_EQ(choose(elsewhere.path() + "/MYWARR.OPT", false), QDir(elsewhere.path()).absolutePath());
  EXPECT_EQ(choose(documents + "/B.OPT", true), QDir(elsewhere.path()).absolutePath());
  EXPECT_EQ(choose(documents + "/C.OPT", true), documents);

  qputenv("HOME", oldHome);
  if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(QtPlatformFiles, FreeSpaceOfAFolderYetToBeMadeAndFreeMemory) {
  QtPlatform p;
  QTemporaryDir dir;
  const auto here = p.freeSpace(dir.path().toStdString());
  ASSERT_TRUE(here.has_value());
  EXPECT_GT(*here, 0u);
  EXPECT_TRUE(p.freeSpace(dir.path().toStdString() + "/not/yet").has_value());
  EXPECT_GT(p.freeMemory(), 639u * 401u * 4u);
}

TEST(QtPrintJobPage, NewPageGoesOnOnASecondSheet) {
  QTemporaryDir dir;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  const QString file = dir.filePath(QStringLiteral("two.pdf"));
  printer->setOutputFileName(file);
  QtPrintJob job(std::move(printer));
  ASSERT_TRUE(job.start("TWO", PrinterFont{}, 41));
  job.text(200, 100, "FIRST");
  job.newPage();
  job.text(200, 100, "SECOND");
  job.endPage();
  job.endJob();
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  // Qt's PDF writer lists each sheet as a "/Type /Page" object (the tree is "/Pages").
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2) << bytes.left(2000).toStdString();
}

TEST(QtPrintJobPage, EightByElevenInchesFitA4AndLetterNearTrueSize) {
  QTemporaryDir dir;
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(paper));
    const QString file = dir.filePath(QStringLiteral("page%1.pdf").arg(int(paper)));
    printer->setOutputFileName(file);
    QPrinter& device = *printer;
    QtPrintJob job(std::move(printer));
    ASSERT_TRUE(job.start("PAGE", PrinterFont{}, 41));
    const QRectF printable = device.pageRect(QPrinter::DevicePixel);
    const double trueSize = device.resolution() / 300.0;
    job.text(0, 0, "TOP LEFT");
    job.text(2300, 3200, "BR");
    job.endPage();
    job.endJob();
    EXPECT_LE(job.scale() * QtPrintJob::pageWidthDots, printable.width() + 1e-6);
    EXPECT_LE(job.scale() * QtPrintJob::pageHeightDots, printable.height() + 1e-6);
    EXPECT_GT(job.scale(), 0.95 * trueSize);
    EXPECT_LE(job.scale(), trueSize);
    EXPECT_GT(QFileInfo(file).size(), 0);
  }
}

TEST(QtPrintJobPage, AJobThatCannotStartDrawsNothingAndEndsCleanly) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QStringLiteral("/nonexistent-folder/job.pdf"));
  QtPrintJob job(std::move(printer));
  EXPECT_FALSE(job.start("JOB", PrinterFont{}, 41));
  job.text(0, 0, "nothing");
  job.endPage();
  job.endJob();
}

// One content with two forms: the picture as an image, the table as plain text (UTF-8
// kept, tabs and line ends as given). A second copy replaces both.
TEST(QtPlatformClipboard, HoldsThePictureAndTheText) {
  QtPlatform p;
  QImage picture(638, 400, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  picture.setPixel(637, 399, qRgb(0, 0, 240));
  const std::string text = "Leitkurs:\t1000.0\nTaux d'int\xC3\xA9r\xC3\xAAt:\t7.0 %\n1100\t133.70\t93.70\n";
  ASSERT_TRUE(p.putClipboard(picture, text));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  ASSERT_TRUE(data->hasText());
  const QImage back = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back.size(), picture.size());
  EXPECT_EQ(back.pixel(637, 399), picture.pixel(637, 399));
  EXPECT_EQ(data->text().toStdString(), text);

  QImage taller(638, 420, QImage::Format_RGB32);
  taller.fill(Qt::white);
  ASSERT_TRUE(p.putClipboard(taller, "Number/Amount\n"));
  data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(638, 420));
  EXPECT_EQ(data->text(), QStringLiteral("Number/Amount\n"));
}

// HOME and XDG_CONFIG_HOME at fresh temporary folders for one test, as they were after.
class FreshHome {
 public:
  FreshHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    EXPECT_TRUE(home_.isValid() && config_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
  }
  ~FreshHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;
  QString home() const { return home_.path(); }
  QString config() const { return config_.path(); }

 private:
  QByteArray oldHome_, oldConfig_;
  QTemporaryDir home_, config_;
};

// Every file under the folder, as paths relative to it, sorted.
QStringList filesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// The settings file of the current XDG_CONFIG_HOME as plain text.
QString settingsFileText() {
  QFile f(settingsFilePath());
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A file dialog of the platform: the folder it opened in; it then takes the file pick.
QString dialogFolder(QtPlatform& p, const QString& pick, bool save) {
  QString openedIn;
  onModal([&, pick](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    openedIn = dialog->directory().absolutePath();
    dialog->selectFile(pick);
    static_cast<QDialog*>(dialog)->accept();
  });
  p.chooseFile({save, "", "*.OPT", save ? "OPTION1.OPT" : ""});
  EXPECT_EQ(waitEvent(p), EventKind::repaint);
  return openedIn;
}

TEST(QtPlatformSettings, KeptInTheConfigFolderAndReadByTheNextRun) {
  // The test program's own folder, not the user's (support/qt_application.h).
  EXPECT_TRUE(settingsFilePath().startsWith(QDir::tempPath() + "/")) << settingsFilePath().toStdString();

  FreshHome fresh;
  // Letters beyond ASCII, a comma and blanks, as a folder's name may have them.
  const std::string folder = "/srv/B\xC3\xB6rse, 2026/\xC3\xA9t\xC3\xA9";
  {
    QtPlatform first;
    EXPECT_EQ(first.setting(setting_key::language), "");
    first.setSetting(setting_key::language, "german");
    first.setSetting(setting_key::fileFolder, folder);
  }
  EXPECT_EQ(settingsFilePath(), fresh.config() + "/Quorvane/Quorvane.conf");
  EXPECT_EQ(filesUnder(fresh.config()), QStringList{"Quorvane/Quorvane.conf"});
  EXPECT_EQ(filesUnder(fresh.home()), QStringList{});
  EXPECT_TRUE(settingsFileText().contains("language=german")) << settingsFileText().toStdString();

  QtPlatform next;
  EXPECT_EQ(next.setting(setting_key::language), "german");
  EXPECT_EQ(next.setting(setting_key::fileFolder), folder);
  next.setSetting(setting_key::language, "french");
  EXPECT_EQ(QtPlatform().setting(setting_key::language), "french");
  EXPECT_EQ(QtPlatform().setting(setting_key::fileFolder), folder);
}

// Whatever lies in the settings file's place, reading gives text or nothing, the
// language falls back to English, and a write afterwards never fails loudly.
TEST(QtPlatformSettings, DamagedSettingsFallBackQuietly) {
  const struct {
    const char* name;
    QByteArray content;  // the file's bytes; empty: a folder stands in its place
    const char* read;    // what setting(language) gives
    Language language;
    bool writable;       // a value written afterwards is read back
  } rows[] = {
      {"written by hand", "[General]\nlanguage=french\n", "french", Language::french, true},
      {"an unknown language", "[General]\nlanguage=xx\n", "xx", Language::english, true},
      {"a list", "[General]\nlanguage=german, french\n", "", Language::english, true},
      {"binary", QByteArray("\0\xff[[=\n\x01\xfe[General\n", 17), "", Language::english, true},
      {"cut short", "[General]\nlanguage=ger", "ger", Language::english, true},
      {"a folder", "", "", Language::english, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FreshHome fresh;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFilePath()).path()));
    if (row.content.isEmpty()) {
      ASSERT_TRUE(QDir().mkdir(settingsFilePath()));
    } else {
      QFile f(settingsFilePath());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(row.content);
    }
    QtPlatform p;
    EXPECT_EQ(p.setting(setting_key::language), row.read);
    EXPECT_EQ(rememberedLanguage(p), row.language);
    p.setSetting(setting_key::fileFolder, "/srv/files");
    EXPECT_EQ(QtPlatform().setting(setting_key::fileFolder), row.writable ? "/srv/files" : "");
  }

  // A configuration folder that cannot be made: a file stands where it would go.
  FreshHome fresh;
  QFile blocker(fresh.config() + "/Quorvane");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QtPlatform p;
  p.setSetting(setting_key::language, "german");
  EXPECT_EQ(p.setting(setting_key::language), "");
}

TEST(QtPlatformSettings, StartFolderIsTheRememberedOneWhileItExists) {
  FreshHome fresh;
  const QString documents = fresh.home() + "/Documents";
  const QString kept = fresh.home() + "/Shares/Bonds";
  ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(kept));
  QFile file(kept + "/A.OPT");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString old = QDir::currentPath();
  QDir::setCurrent(fresh.home());  // so "Shares" also names a folder relative to here

  const struct {
    QString remembered;
    QString opens;
  } rows[] = {
      {kept, kept},
      {kept + "/", kept},
      {"", documents},
      {"Shares", documents},             // relative: no folder of an earlier run
      {kept + "/A.OPT", documents},      // a file, not a folder
      {kept + "/Gone", documents},       // removed since
      {"/\x01/\xFF\xFE", documents},  // damaged
  };
  for (const auto& row : rows) EXPECT_EQ(startFolder(row.remembered), row.opens) << row.remembered.toStdString();
  ASSERT_TRUE(QDir(documents).removeRecursively());
  EXPECT_EQ(startFolder(""), QDir::homePath());
  EXPECT_EQ(QDir::homePath(), fresh.home());
  QDir::setCurrent(old);
}

// The file dialog of a later run opens where the last SAVE or LOAD of an earlier run
// chose its file, and in the documents folder once that folder is gone.
TEST(QtPlatformFiles, ANewRunOpensWhereTheLastRunChose) {
  FreshHome fresh;
  const QString documents = fresh.home() + "/Documents";
  const QString elsewhere = fresh.home() + "/Shares";
  ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(elsewhere));
  {
    Opened first;
    EXPECT_EQ(dialogFolder(first.p, elsewhere + "/MYWARR.OPT", true), documents);
    EXPECT_EQ(first.p.setting(setting_key::fileFolder), elsewhere.toStdString());
  }
  {
    Opened second;
    EXPECT_EQ(dialogFolder(second.p, elsewhere + "/MYWARR.OPT", true), elsewhere);
  }
  ASSERT_TRUE(QDir(elsewhere).removeRecursively());
  Opened third;
  EXPECT_EQ(dialogFolder(third.p, documents + "/B.OPT", true), documents);
  EXPECT_EQ(third.p.setting(setting_key::fileFolder), documents.toStdString());
}

}  // namespace
}  // namespace qv
