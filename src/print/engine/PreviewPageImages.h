#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>

#include <memory>
#include <optional>

#include "ReportError.h"
#include "ReportPage.h"

class ReportPages;

// The pages of a preview as pictures of the size they are shown at, a few at a time:
// a page is laid out and drawn when it is first asked for, and only the pages nearest
// the one in view are kept, so what the preview holds does not grow with its run.
class PreviewPageImages {
public:
    explicit PreviewPageImages(std::shared_ptr<ReportPages> pages);

    int count() const;
    const std::shared_ptr<ReportPages>& pages() const { return m_pages; }

    // The paper of page `index` in twips; none, with the reason in `error`, when the
    // page could not be laid out.
    std::optional<QSizeF> paper(int index, ReportError& error);
    // Page `index` drawn `scale` pixels to the twip (device pixels: `ratio` times the
    // shown ones), drawn now unless it was at that scale already; a null image, with the
    // reason in `error`, when the page could not be laid out.
    QImage image(int index, qreal scale, qreal ratio, ReportError& error);
    // Gives back the pages farther than `reach` from `index`.
    void keepAround(int index, int reach);
    // Whether page `index` is held drawn.
    bool holds(int index) const;

    // What is held: pages drawn or laid out, and the bytes of their pictures.
    int heldPages() const { return int(m_held.size()); }
    qint64 heldBytes() const;
    // How many times a page was drawn.
    int drawCount() const { return m_drawn; }

private:
    struct Held {
        int index = 0;
        ReportPage page;
        QImage image;
        qreal scale = 0;
    };
    Held* find(int index);
    Held* layOut(int index, ReportError& error);

    std::shared_ptr<ReportPages> m_pages;
    QList<Held> m_held;
    int m_drawn = 0;
};
