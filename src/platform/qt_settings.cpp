// QtPlatform's settings: one small INI file in the XDG configuration folder through
// QSettings, opened for each read or write. The program reads them once at start-up and
// writes one when the language or the file folder changes, so keeping the file open would
// save nothing, and opening it anew follows XDG_CONFIG_HOME as it is now.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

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
  const QVariant value = settings.value(QString::fromStdString(key));
  // A file edited by hand can hold a list ("a, b") or another type under the key; only
  // text is a value the program wrote.
  if (value.typeId() != QMetaType::QString) return {};
  return value.toString().toStdString();
}

void QtPlatform::setSetting(const std::string& key, const std::string& value) {
  QSettings settings(settingsFilePath(), QSettings::IniFormat);
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
  // Written now (QSettings writes aside and renames), so a later crash keeps it; a
  // folder or file that cannot be written leaves the value unkept, as promised.
  settings.sync();
}

}  // namespace qv
