#pragma once
// The program's box behind platform::AskPassword: a user name and a hidden
// password, OK and キャンセル, over the active window.
#include "core/platform/PasswordQuestion.h"

namespace platform {

std::optional<PasswordAnswer> ShowPasswordWindow(const PasswordRequest& request);

}  // namespace platform
