// SPDX-License-Identifier: MIT
// Paths, file names, numbers and examples inside the window's sentences. In a right-to-left
// language each sits in its own left-to-right isolate (U+2066 ... U+2069), so that it reads in
// its own order whatever the words around it; in any language a path whose folder or file names
// are written right to left gets a left-to-right mark after each '/', so that those names keep
// their order along the path instead of running together into one right-to-left stretch.
#pragma once

#include <string>

#include <QString>

namespace velorin {

// `text` as it stands inside a sentence of the window's language (the application's layout
// direction): isolated in a right-to-left language, its spaces no-break spaces so that a box
// never breaks it across lines; unchanged otherwise.
QString Isolated(const QString& text);
// A path inside a sentence: its folder names kept in order, isolated as above; a path longer
// than 80 characters is shown with the middle of its folders left out ("/home/…/film.srt").
QString IsolatedPath(const std::string& path);
QString IsolatedPath(const QString& path);
// A count or position in the window's locale digits, isolated as above.
QString IsolatedNumber(unsigned long long number);

// A path as a path field shows it (folder names kept in order), and the path a field's text
// stands for: the marks the field added are taken out again, so that a path is never changed
// by being shown.
QString PathForField(const QString& path);
QString PathFromField(const QString& text);

}  // namespace velorin
