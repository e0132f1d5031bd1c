// Where the real platform keeps the user's settings between runs, and the folder its file
// dialog opens in.
#pragma once

#include <QString>

namespace qv {

// The settings file: Quorvane/Quorvane.conf in the XDG configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), an INI file. Looked up anew at every call, so a
// process that changes XDG_CONFIG_HOME (a test) meets its own file from then on.
QString settingsFilePath();

// The folder a file dialog opens in: remembered when it is an absolute path to a folder
// that exists now, else the user's documents folder where there is one, else the home
// folder. Anything else in remembered (empty, relative, a file, a folder since removed)
// falls back quietly.
QString startFolder(const QString& remembered);

}  // namespace qv
