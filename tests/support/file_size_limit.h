// A disk that fills up, for tests of saving: `save` runs in a child process whose files may not
// grow past `limitBytes` (RLIMIT_FSIZE, with SIGXFSZ ignored), so a write that reaches the limit
// writes what fits and the next one fails with EFBIG - what a full disk does with ENOSPC. Only
// the child is limited: the test process, its logs and its other files are not.
#pragma once

#include <QString>
#include <functional>

namespace morvex::test {

// Runs `save` in the child and gives back the text it returned (say, the messages it showed).
// The test fails when the child does not end normally.
QString RunWithFileSizeLimit(qint64 limitBytes, const std::function<QString()>& save);

} // namespace morvex::test
