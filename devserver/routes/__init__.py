"""Route modules: each defines setup(app) and adds its paths."""
