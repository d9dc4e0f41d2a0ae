#pragma once

// Test programs that fill a disk mount small file systems of their own, and never in the
// machine's mount namespace. Their main() calls EnterPrivateMounts() first (link
// `private_mounts_main` instead of gtest_main, or write the same lines with a
// QApplication), and their tests mount with SmallTmpfs.
namespace files_test {

// True when this process runs in the mount namespace EnterPrivateMounts() made for it.
bool InPrivateMounts();

// Makes sure the program runs in a private mount namespace. Returns at once when it
// already does, or when it was only asked to list its tests (test discovery needs no
// namespace). Otherwise re-executes the program, with the same arguments, under
// `unshare --mount` (root) or `unshare --map-root-user --mount` (an ordinary user, where
// the kernel allows it) and does not return. Exits with status 125 when no namespace can
// be made: such a test never runs in the namespace it was started in.
void EnterPrivateMounts(int argc, char** argv);

}  // namespace files_test
