#pragma once
// The one place where the Windows font names kept in settings and data files
// become installed font families.
#include <QFont>
#include <QString>
#include <QStringList>

// "ＭＳ ゴシック" -> IPAGothic, "ＭＳ 明朝" -> IPAMincho, the P faces to
// IPAPGothic/IPAPMincho, "@" (vertical) names as their horizontal face, Latin
// faces to a Liberation face; any other name is used as it stands.
QString MapFontFamily(const QString& dataName);
// True when the name can be drawn: a known name, or an installed family.
bool IsUsableFontName(const QString& dataName);
// The installed faces a character the mapped face lacks is drawn from
// before any other (𠮷 and other name characters beyond the IPA faces), in
// the order tried: for a Mincho face IPAmj Mincho, then Noto Serif CJK JP,
// then Noto Sans CJK JP; for any other face the Gothic first. Only those
// installed; the set-up installs them.
QStringList FallbackFamilies(const QString& family);
// The font for a name, size in points and weight: the mapped face, then
// its fallback faces.
QFont MakeSurfaceFont(const QString& dataName, double points, bool bold);
