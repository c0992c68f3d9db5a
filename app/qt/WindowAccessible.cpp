// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

// Gives Qt an accessible interface with the Window role for a widget of class MainWindow; null for
// the rest lets Qt go on to its other factories.
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object)
{
    // The widget check is what makes the static_cast valid.
    if (className == u"MainWindow" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}
