#ifndef PROGRAM_IDENTITY_H
#define PROGRAM_IDENTITY_H

// What the program is for and which one it is. The radio's model text goes with the identify
// command and into the window title, the about box and the cable's serial-number text; the
// version is the project's own (CMakeLists.txt), handed in by the build.
namespace Program_Identity {
constexpr char Model_Text[] = "KVR-27P";
constexpr char Version[] = KVR_PROGRAM_VERSION;
}  // namespace Program_Identity

#endif  // PROGRAM_IDENTITY_H
