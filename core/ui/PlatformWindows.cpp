/*
 * Connects the platform layer's message box, file dialog and password hooks to their widget
 * versions, installs the work-place focus handling, and has screen lookups ask the widget for its
 * own screen.
 */
#include "PlatformWindows.h"

#include <QWidget>

#include "FileDialogWindow.h"
#include "MessageBoxWindow.h"
#include "PasswordDialog.h"
#include "WorkPlaceFocus.h"
#include "core/platform/AvailableScreen.h"

void InstallPlatformWindows() {
  platform::UseMessageBoxWindow(platform::ShowMessageBoxWindow);
  platform::UseFileDialogWindow(platform::ShowFileDialogWindow);
  platform::UsePasswordWindow(platform::ShowPasswordWindow);
  platform::InstallWorkPlaceFocus();
  UseWidgetScreenLookup([](const QWidget* widget) { return widget->screen(); });
}
