#include "export/NumbersTable.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

void SaveNumbersTable(const QString& path, const PopulationLog& log, int stepCount) {
    platform::TextFile file(path);
    file.write("Time\tRabbits\tFoxes");
    file.endLine();
    // Every logged state, the newest included: the one the read-outs show.
    for (int i = 0; i <= stepCount; ++i) {
        const PopulationRecord& record = log[std::size_t(i)];
        file.writeInt(platform::Round(record.time));
        file.writeTab();
        file.writeInt(platform::Round(record.rabbits));
        file.writeTab();
        file.writeInt(platform::Round(record.foxes));
        file.endLine();
    }
    file.close();
}
