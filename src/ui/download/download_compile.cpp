/*
 * Builds the download image from the document's project and, when the build reports fix-ups,
 * writes them into the project as one snapshot command pushed onto the document.
 */
#include "ui/download/download_compile.h"

#include <QCoreApplication>

#include "project/project.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

ImageBuildResult CompileForDownload(CDorvaDoc& doc, const ImageBuildInputs& inputs, Prompter& prompter) {
    const CProject& project = doc.project();
    ImageBuildResult result = BuildDownloadImage(project, inputs, prompter);
    // With nothing corrected the project stays as it is and no undo step is recorded.
    if (result.fixUps.empty()) return result;
    auto command =
        CSnapshotCommand::Record(doc, WholeProjectScope(), QCoreApplication::translate("Download", "编译修正"),
                                 [&](CProject& p) { ApplyCompileFixUps(p, result.fixUps); });
    if (command) doc.Push(command.release());
    return result;
}

}  // namespace kelvo::ui
