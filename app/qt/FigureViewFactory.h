#pragma once

class QWidget;

// Makes the figure view that the window places and sizes.
QWidget* createFigureView(QWidget* parent);
