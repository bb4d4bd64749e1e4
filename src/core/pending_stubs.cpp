// Empty bodies of core functions whose modules are still being written.
