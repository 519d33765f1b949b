#pragma once
// Every label the program shows takes its text as it is, never as markup:
// much of what labels show comes from outside the program (the print
// service's states and reasons, file names and contents, imported values),
// and Qt would otherwise read any text that looks like HTML as a web page,
// loading the pictures it names and showing its links live. One rule for
// every window and dialog, whoever makes the label: each label is made
// plain as it is readied for showing. Once per application; the program and
// every test program install it as their application starts.
namespace platform {
void ShowLabelsAsPlainText();
}  // namespace platform
