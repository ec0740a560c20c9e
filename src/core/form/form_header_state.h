#pragma once
// What an open form publishes: one state per step of the handling of an event. A state
// that carries the document carries a snapshot of it, taken when the state is made (on
// the core worker): subscribers on other threads read it while the worker goes on.
#include <optional>
#include <string>

#include "form/form_header.h"
#include "form/form_header_snapshot.h"
#include "form/save_outcome.h"
#include "util/enum_traits.h"

namespace plexar {

PLEXAR_ENUM(FormHeaderStateKind, initial, actionInProgress, loading, loaded, refreshed, updated, printed, exported,
            entityDefinitionUpdated, accessDenied, error);

struct FormHeaderState {
    static FormHeaderState initial() { return of(FormHeaderStateKind::initial); }
    static FormHeaderState actionInProgress() { return of(FormHeaderStateKind::actionInProgress); }
    static FormHeaderState loading() { return of(FormHeaderStateKind::loading); }
    static FormHeaderState loaded(const FormHeaderPtr& document)
    {
        return of(FormHeaderStateKind::loaded, snapshotOf(document));
    }
    static FormHeaderState refreshed(const FormHeaderPtr& document)
    {
        return of(FormHeaderStateKind::refreshed, snapshotOf(document));
    }
    // A finished save with what the form tells of it.
    static FormHeaderState updated(const FormHeaderPtr& document, FormOutcome outcome)
    {
        FormHeaderState state = of(FormHeaderStateKind::updated, snapshotOf(document));
        state.outcome = std::move(outcome);
        return state;
    }
    static FormHeaderState printed(std::string text) { return of(FormHeaderStateKind::printed, nullptr, std::move(text)); }
    static FormHeaderState exported(std::string text) { return of(FormHeaderStateKind::exported, nullptr, std::move(text)); }
    static FormHeaderState entityDefinitionUpdated(bool isUpdated)
    {
        return of(FormHeaderStateKind::entityDefinitionUpdated, nullptr, std::nullopt, isUpdated);
    }
    static FormHeaderState accessDenied() { return of(FormHeaderStateKind::accessDenied); }
    static FormHeaderState error(std::string text) { return of(FormHeaderStateKind::error, nullptr, std::move(text)); }

    // Same kind and, by kind: equal documents (loaded, refreshed), equal texts
    // (printed, exported, error), the same flag (entity definition updated).
    // An updated state equals any updated state; access denied equals none.
    bool operator==(const FormHeaderState& other) const;

    FormHeaderStateKind kind = FormHeaderStateKind::initial;
    FormHeaderSnapshot formHeader;       // loaded, refreshed, updated
    std::optional<std::string> message;  // printed, exported, error
    std::optional<bool> isUpdated;       // entity definition updated
    std::optional<FormOutcome> outcome;  // updated

private:
    static FormHeaderState of(FormHeaderStateKind kind, FormHeaderSnapshot document = nullptr,
                              std::optional<std::string> message = std::nullopt,
                              std::optional<bool> isUpdated = std::nullopt)
    {
        FormHeaderState state;
        state.kind = kind;
        state.formHeader = std::move(document);
        state.message = std::move(message);
        state.isUpdated = isUpdated;
        return state;
    }
};

}  // namespace plexar
