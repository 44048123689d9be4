#pragma once

#include <QPageLayout>

#include <functional>

class QPainter;

// One page of a run: its paper and how to draw it. The drawing holds its own copy of
// the data, so a preview can draw the page again after the print tables were emptied.
// It draws in twips from the paper's top-left corner.
struct ReportPage {
    QPageLayout layout;
    std::function<void(QPainter&)> draw;
};
