// Hooks that let tests stop or kill a running program at a named point, to see what a death or a
// signal there leaves. Unset, as they are for every user, a point costs a comparison of pointers.
#pragma once

namespace tessaly {

// TESSALY_TEST_KILL_AT names a point where the process kills itself with SIGKILL, as kill -9 or a
// crash would. TESSALY_TEST_WAIT_AT names a point where it creates the file
// $TESSALY_TEST_WAIT_FILE.reached and waits until $TESSALY_TEST_WAIT_FILE exists or the process
// that started it has ended, so that a test can act while it stands there. The variables are read
// once.
void TestPoint(const char* APoint);

}  // namespace tessaly
