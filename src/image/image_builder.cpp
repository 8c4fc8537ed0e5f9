/*
 * Builds a download image by running the encoding, glyph and offset passes, filling the header and
 * joining the parts, all on a copy of the project. Each failure is reported through the prompter
 * and returned as a status. Corrections made on the copy come back as fix-ups.
 */
#include "image/image_builder.h"

#include "image/build_state.h"
#include "image/image_format.h"
#include "image/image_messages.h"
#include "project/project.h"
#include "project/project_file.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// Releases the elements' compiled records however the build ends.
class CompiledRecordsGuard {
public:
    // Freeing on construction as well means the passes start with no compiled records, whatever
    // state the copy arrived in.
    explicit CompiledRecordsGuard(CProject& project) : project_(project) { FreeCompiledRecords(project_); }
    ~CompiledRecordsGuard() { FreeCompiledRecords(project_); }
    CompiledRecordsGuard(const CompiledRecordsGuard&) = delete;
    CompiledRecordsGuard& operator=(const CompiledRecordsGuard&) = delete;

private:
    CProject& project_;
};

// A failed result has no image, and its size is zero unless the caller sets it.
ImageBuildResult Failed(ImageBuildStatus status, std::uint8_t rawDataCheck = 0) {
    ImageBuildResult result;
    result.status = status;
    result.rawDataCheck = rawDataCheck;
    return result;
}

ImageBuildResult BuildCopy(CProject& project, const ImageBuildInputs& inputs, Prompter& prompter) {
    // The guard is declared before the state, so it is destroyed after the state and frees the
    // records on every return path.
    CompiledRecordsGuard guard(project);
    BuildState state(project, prompter);
    RunEncodingPass(state);
    if (state.tables.singleByteChars.size() > image_format::kMaxSingleByteGlyphs) {
        prompter.Message(image_messages::kTooManySingleByteChars, image_messages::kBuildCaption, MessageIcon::Error);
        return Failed(ImageBuildStatus::TooManySingleByteChars);
    }
    if (!RunGlyphPass(state, inputs.doubleByteFont, inputs.singleByteFont)) {
        return Failed(ImageBuildStatus::FontMissing);
    }
    RunOffsetPass(state);

    const std::optional<std::uint8_t> version = inputs.driver.DriverVersion(project.protocol, prompter);
    if (!version) return Failed(ImageBuildStatus::DriverRecordMissing);
    FillHeader(state, *version);

    ImageBuildResult result;
    result.image = JoinImage(state);
    result.rawDataCheck = state.flags.rawDataCheck;
    result.imageSize = result.image.bytes.size();
    // Failures after joining drop the image but keep its measured length, so a caller can see by
    // how much it ran over.
    const auto failedAfterJoin = [&result](ImageBuildStatus status) {
        ImageBuildResult failed = Failed(status);
        failed.imageSize = result.imageSize;
        return failed;
    };
    if (result.imageSize > image_format::kMaxImageSize) {
        prompter.Message(image_messages::kCapacityExceeded, "", MessageIcon::Error);
        return failedAfterJoin(ImageBuildStatus::CapacityExceeded);
    }

    if (result.rawDataCheck >= 1 && result.rawDataCheck <= 3) {
        const Answer answer = prompter.Question(image_messages::kRawDataQuestion, "", QuestionButtons::OkCancel);
        // An Ok answer ends the build with CancelledAtRawData. Any other answer returns the built
        // image with its raw-data check kept.
        if (answer == Answer::Ok) return failedAfterJoin(ImageBuildStatus::CancelledAtRawData);
    }
    return result;
}

}  // namespace

ImageBuildResult BuildDownloadImage(const CProject& project, const ImageBuildInputs& inputs, Prompter& prompter) {
    if (const auto refusal = FindBuildRefusal(project)) {
        prompter.Message(refusal->message, image_messages::kBuildCaption, MessageIcon::Error);
        return Failed(refusal->status);
    }
    // The passes keep their records in the elements they compile, so they run on a copy.
    const std::unique_ptr<CProject> copy = CopyProject(project);
    ImageBuildResult result = BuildCopy(*copy, inputs, prompter);
    // Fix-ups are gathered whatever the status, by comparing the untouched project with the copy
    // the passes changed.
    result.fixUps = FindCompileFixUps(project, *copy);
    return result;
}

}  // namespace kelvo
