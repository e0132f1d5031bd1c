// QtPlatform's settings: one small INI file in the XDG configuration folder through
// QSettings, opened for each read or write. The program reads them once at start-up and
// writes one when the language or the file folder changes, so keeping the file open would
// save nothing, and opening it anew follows XDG_CONFIG_HOME as it is now.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/qt_platform.h"
#include "platform/qt_settings.h"

namespace qv {

QString settingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quorvane/Quorvane.conf");
}

QString startFolder(const QString& remembered) {
  if (!remembered.isEmpty() && QDir::isAbsolutePath(remembered) && QFileInfo(remembered).isDir())
    return QDir::cleanPath(remembered);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::string QtPlatform::setting(const std::string& key) {
  const QSettings settings(settingsFilePath(), QSettings::IniFormat);
  // A list ("a, b", from a hand-edited file) gives "", as a missing key does.
  return settings.value(QString::fromStdString(key)).toString().toStdString();
}

void QtPlatform::setSetting(const std::string& key, const std::string& value) {
  // The file is written as this QSettings goes, at the end of the call (aside, then
  // renamed over the old one), so a later crash keeps the value; where the file cannot be
  // written the value is not kept, and nothing else happens.
  QSettings settings(settingsFilePath(), QSettings::IniFormat);
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

}  // namespace qv
