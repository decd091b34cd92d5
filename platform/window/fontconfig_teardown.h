#pragma once
// Window layer: the end of Qt's use of fontconfig, made cheap.

// Qt's font database, as it goes, destroys fontconfig's current
// configuration, asking fontconfig for it first. When Qt drew no text there
// is none yet, and fontconfig would parse the whole system configuration
// only to have it destroyed. Called just before Qt goes, this makes an empty
// configuration current instead; one that Qt did use is destroyed now
// rather than a moment later.
void SpareQtsFontconfigTeardown();
