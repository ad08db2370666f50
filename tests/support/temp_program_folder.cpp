// Temporary program folder for tests; see temp_program_folder.h.
#include "tests/support/temp_program_folder.h"

#include "core/program_paths.h"

namespace morvex::test {

TempProgramFolder::TempProgramFolder(const QString& programName)
{
    SetProgramLocation(m_dir.path(), programName);
}

TempProgramFolder::~TempProgramFolder()
{
    SetProgramLocation(QString(), QString());
}

QString TempProgramFolder::Path() const
{
    return m_dir.path() + u'/';
}

} // namespace morvex::test
