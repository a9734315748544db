#pragma once

// How a modal window ended, with the values the calling code has always used.
enum class ModalResult {
    Ok = 1,
    Cancel = 2,
};
