#pragma once
// The manual as a paged text document: Markdown in, pages of a fixed size out, drawn the same
// way into the PDF and into preview pictures.
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

class ManualDocument : public QTextDocument {
public:
    // `imageDirs` hold the pictures the Markdown names, searched in order; a missing one is drawn
    // as a marked placeholder so that the page keeps its place for it.
    ManualDocument(const QString& markdown, const QList<QDir>& imageDirs, const QFont& font);

    // Lays the text out for whole sheets of `device` (a device without margins of its own), with
    // margins in millimetres.
    void LayOutForPages(QPagedPaintDevice& device, qreal marginMm);
    int PageCount() const { return pageCount(); }
    // Draws page `index` (from 0) with its page number; the painter's units are the device's.
    void DrawPage(QPainter& painter, int index) const;

    QStringList MissingImages() const { return missing_; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void PlainWeights();
    void FitImagesToPage();
    QImage Placeholder(const QString& name) const;

    QList<QDir> imageDirs_;
    QStringList missing_;
    qreal contentWidth_ = 0;  // in layout units
    qreal marginOnDevice_ = 0;
};
