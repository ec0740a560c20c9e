/*
 * Holds one percentage for the whole process, created on first use.
 */
#include "shell/configuration_progress.h"

namespace plexar {

ObservableValue<double>& completePercentage()
{
    static ObservableValue<double> percentage(0.0);
    return percentage;
}

}  // namespace plexar
