#pragma once

namespace platform {

// The typefaces every picture and window is drawn with are the program's own files
// (data/fonts: Liberation Sans and Liberation Serif of one version), installed beside it.
// Registered, they draw every text in place of the system's fonts of the same families,
// whatever version of those the system holds, or none; and the faces the pictures and the
// window name ("times new roman", "MS Sans Serif", "MS Shell Dlg 2") are theirs to stand in
// for. A font that cannot be registered is reported on standard error, and the system's
// fonts draw in its place. Needs the application object; call before the first text is
// measured.
void registerProgramFonts();

} // namespace platform
