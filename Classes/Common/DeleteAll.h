#pragma once

// Deletes every actor that a manager owns in the list, in list order, and empties it.
template <class List>
void deleteAllAndClear(List& list) {
    for (auto* item : list) {
        delete item;
    }
    list.clear();
}
