// Empty bodies of renderer functions whose modules are still being written.
