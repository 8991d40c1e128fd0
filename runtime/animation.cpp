// --- ANIMATION ENGINE ---
// The easing curves and the animation state of web widgets come here.
