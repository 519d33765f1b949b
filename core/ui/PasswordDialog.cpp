/*
 * Builds a modal box over the active window that asks for a user name and a hidden password. It
 * returns both texts when OK is pressed, and no answer otherwise. The question text comes from
 * PasswordQuestionText, and the name field starts with the request's user. Focus starts on the
 * name field when the request names no user, else on the password field.
 */
#include "PasswordDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

std::optional<PasswordAnswer> ShowPasswordWindow(const PasswordRequest& request) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("ユーザー名とパスワード"));
  // The label gets plain newlines in place of the CRLF pairs in the question text.
  auto* text = new QLabel(PasswordQuestionText(request).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &dialog);
  auto* user = new QLineEdit(request.user, &dialog);
  user->setObjectName(QStringLiteral("Txt_user"));
  auto* password = new QLineEdit(&dialog);
  password->setObjectName(QStringLiteral("Txt_password"));
  password->setEchoMode(QLineEdit::Password);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("ユーザー名"), user);
  form->addRow(QStringLiteral("パスワード"), password);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addLayout(form);
  layout->addWidget(buttons);
  (request.user.isEmpty() ? user : password)->setFocus();
  // Cancel and the close box both give no answer. The fields are read after exec returns, while
  // the dialog still lives on the stack.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return PasswordAnswer{user->text(), password->text()};
}

}  // namespace platform
