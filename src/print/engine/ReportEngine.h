#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

#include "FaceRegistry.h"
#include "ReportAlignment.h"
#include "ReportError.h"
#include "ReportOutput.h"
#include "ReportRequest.h"

class DBObj;
class FacePainter;
class Prompter;

// The faces an engine has read, by name, ready to paint: read once, drawn by every run.
using PainterCache = QHash<QString, std::shared_ptr<const FacePainter>>;

// How a run ended. Failed and cancelled runs report no pages: nothing of them may be
// marked printed.
enum class ReportOutcome { Produced, Cancelled, Failed };

struct ReportResult {
    ReportOutcome outcome = ReportOutcome::Produced;
    int pages = 0;
    ReportError error;

    bool produced() const { return outcome == ReportOutcome::Produced; }
};

// The report engine: runs a layout of the face registry over its print query and draws
// its pages into an output. The runners are the ways the print jobs and reports call it;
// each reports its own failures through the Prompter and answers how the run ended. A
// print runner leaves a page the output refused (ReportError::PrinterFailure) to the job
// that sent it, which tells it as it ends its document.
class ReportEngine {
public:
    ReportEngine(DBObj& db, Prompter& prompter, const FaceRegistry& registry = FaceRegistry::standard());

    // Receives the pre-printed runner's status text: "Printing ..." while it prints,
    // then the empty text.
    void setStatusSink(std::function<void(const QString&)> sink) { m_status = std::move(sink); }

    // One copy of a form to the preview, aligned on pre-printed or outsourced paper.
    ReportResult PreviewTaxForm(const ReportRequest& request, ReportOutput& output);
    // One copy of a form on pre-printed paper, aligned unless the paper is blank.
    ReportResult PrintTaxForm(const ReportRequest& request, ReportOutput& output);
    ReportResult PrintTaxForm2(const ReportRequest& request, ReportOutput& output);
    // One copy of a form on blank paper, never aligned.
    ReportResult PrintTaxFormLaser(const ReportRequest& request, ReportOutput& output);
    ReportResult PrintTaxFormLaser2(const ReportRequest& request, ReportOutput& output);
    // A listing to the preview, always from the folder of full TINs.
    ReportResult PreviewReport(const QString& fileName, ReportOutput& output);

    // Draws a layout's pages into the output with the alignment given, without any
    // message: what every runner does once its inputs are set.
    ReportResult render(const FaceLayout& layout, ReportFolder folder, const ReportAlignment& alignment,
                        ReportOutput& output);

private:
    enum class Wording { Preview, Print };

    ReportResult runForm(const ReportRequest& request, std::optional<AlignmentRunner> aligns, Wording wording,
                         ReportOutput& output);
    void report(const ReportResult& result, Wording wording);

    DBObj& m_db;
    Prompter& m_prompter;
    const FaceRegistry& m_registry;
    std::function<void(const QString&)> m_status;
    PainterCache m_painters;
};
