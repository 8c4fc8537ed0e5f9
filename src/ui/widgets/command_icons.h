#pragma once
#include <QIcon>
#include <QPixmap>

#include "app/command_set.h"

namespace kelvo::ui {

// Toolbar and menu icons, drawn here in code; a null icon for commands without a button.
QIcon CommandIcon(CommandId id);
// The program's window icon.
QIcon ApplicationIcon();
// The picture shown while the editor starts.
QPixmap SplashPicture();

}  // namespace kelvo::ui
