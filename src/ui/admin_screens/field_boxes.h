#pragma once
// The titled boxes of the administration screens: a frame on the scheme's surface with
// its heading right-aligned in small spaced letters over its field controls, laid out
// left to right and wrapping. Each control edits no document: screens read it back
// (field_text.h).
#include <QFrame>
#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/admin/app_actions_content.h"
#include "core/fields/field_description.h"

namespace plexar {

class GenericFormField;

// What a control is told about a field built in memory: its name, label, text, input
// kind, choices and flags.
FieldDescription fieldDescriptionOf(const MenuFormField& field);

QFrame* fieldBox(const QString& heading, const QList<GenericFormField*>& controls, const ColorScheme& scheme);

// A frameless scrolling page holding `boxes` (the column the screen fills with field
// boxes) at the top, 10 apart and 10 in from the edges.
QScrollArea* scrollingBoxes(QVBoxLayout* boxes);

}  // namespace plexar
