/* The shared library's own translation unit: everything else comes from the
   whole EngineCore archive, whose exports carry default visibility. */
